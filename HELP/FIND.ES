FIND - Busca una cadena de texto en archivos.

Sintaxis:
  FIND [/V] [/C] [/N] [/I] "cadena" [[unidad:][ruta]nombre_archivo[ ...]]

  /V           Muestra las lineas que no contienen la cadena.
  /C           Muestra solo el numero de lineas que contienen la cadena.
  /N           Muestra el numero de linea delante de cada linea.
  /I           No distingue mayusculas de minusculas (desde DOS 5).
  "cadena"     El texto que se busca, entre comillas.
  [unidad:][ruta]nombre_archivo
               Archivo donde buscar; sin archivo, FIND lee la entrada estandar.

Ejemplos:
  FIND "Smith" NAMES.TXT
  FIND /C /I "error" LOG1.TXT LOG2.TXT
  DIR | FIND /V "<DIR>"

Para buscar unas comillas, escribalas dos veces (""). Algunas versiones no
aceptan comodines en los nombres de archivo.

Vea tambien: MORE, SORT, TYPE
