FIND - Busca un texto en archivos y muestra las líneas que lo contienen.

Sintaxis:
  FIND [/V] [/C] [/N] [/I] "cadena" [[unidad:][ruta]nombre_archivo[ ...]]

  /V           Muestra las líneas que no contienen la cadena.
  /C           Solo cuenta las líneas que contienen la cadena.
  /N           Pone el número de línea delante de cada línea.
  /I           No distingue mayúsculas de minúsculas (DOS 5 y posteriores).
  "cadena"     El texto que se busca, entre comillas dobles.
  [unidad:][ruta]nombre_archivo
               Un archivo donde buscar; sin él, FIND lee la entrada estándar.

Ejemplos:
  FIND /I "romero" NOMBRES.TXT
      Muestra las líneas de NOMBRES.TXT que contienen Romero o ROMERO.
  DIR | FIND /V "<DIR>"
      Lista el directorio sin sus subdirectorios.

Escriba "" para buscar una comilla; muchas versiones no admiten comodines.
Código de salida (si lo hay): 0 si halló la cadena, 1 si no, 2 si hubo error.

Vea también: MORE, SORT, TYPE
