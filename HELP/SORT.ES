SORT - Lee lineas de texto, las ordena y las escribe en la salida.

Sintaxis:
  SORT [/R] [/+n] [< [unidad:][ruta]nombre_archivo]
  comando | SORT [/R] [/+n]

  /R           Ordena en orden inverso (Z antes que A, 9 antes que 0).
  /+n          Ordena por los caracteres desde la columna n (por omision 1).
  [unidad:][ruta]nombre_archivo
               El archivo cuyas lineas se ordenan.
  comando      Un comando cuya salida se ordena.

Ejemplos:
  SORT < NAMES.TXT       Muestra las lineas de NAMES.TXT ordenadas.
  SORT /R < NAMES.TXT > SORTED.TXT
                         Las escribe en orden inverso en SORTED.TXT.
  DIR | SORT /+10        Lista el directorio ordenado por extension.

Sin archivo, SORT lee la entrada estandar; con > nombre_archivo el
resultado va a un archivo. Mayusculas y minusculas se ordenan igual. En la
mayoria de las versiones la entrada no puede superar 64 KB.

Vea tambien: FIND, MORE, DIR, TYPE
