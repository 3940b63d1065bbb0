SORT - Pone en orden las líneas de un texto y las escribe.

Sintaxis:
  SORT [/R] [/+n] [< [unidad:][ruta]nombre_archivo]
  comando | SORT [/R] [/+n]

  /R           Invierte el orden (Z antes que A, 9 antes que 0).
  /+n          Ordena a partir de la columna n (por omisión, la 1).
  [unidad:][ruta]nombre_archivo
               El archivo cuyas líneas se ordenan.
  comando      Un comando cuya salida se ordena.

Ejemplos:
  SORT /R < NOMBRES.TXT > ORDEN.TXT
      Escribe las líneas de NOMBRES.TXT en orden inverso en ORDEN.TXT.
  DIR | SORT /+10
      Lista el directorio ordenado por extensión.

Sin archivo, SORT lee la entrada estándar; con > nombre_archivo, el
resultado va a un archivo. No distingue mayúsculas de minúsculas. En la
mayoría de las versiones la entrada no puede pasar de 64 KB.

Vea también: FIND, MORE, DIR, TYPE
