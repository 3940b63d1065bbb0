COMP - Compara dos archivos, o dos grupos de archivos, byte a byte.

Sintaxis:
  COMP [datos1] [datos2] [/D] [/A] [/L] [/N=número] [/C]

  datos1       Los primeros archivos: unidad, ruta y nombre; admite * y ?.
  datos2       Con qué se comparan (en un directorio, los del mismo nombre).
  /D /A        Muestra los bytes distintos en decimal, o como caracteres.
  /L           Indica el número de línea en vez de la posición.
  /N=número    Compara solo ese número de líneas, aunque los tamaños difieran.
  /C           No distingue mayúsculas de minúsculas.

Ejemplos:
  COMP CARTA.TXT CARTA.BAK
      Compara los dos archivos e indica dónde difieren.
  COMP C:\DOCS\*.TXT A:\
      Compara cada .TXT de C:\DOCS con el del mismo nombre en A:\.

COMP existe en DOS 5 y anteriores; no está en DOS 6, donde lo hace FC.
Sin nombres, los pide. Los modificadores existen desde DOS 5. Solo compara
archivos del mismo tamaño, y se para tras 10 diferencias, dadas en hexadecimal.

Vea también: FC, DISKCOMP
