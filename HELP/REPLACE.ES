REPLACE - Sustituye o añade archivos en un directorio a partir de otro.

Sintaxis:
  REPLACE origen [destino] [/A] [/P] [/R] [/S] [/U] [/W]

  origen       Los archivos de origen, con unidad y ruta; admite * y ?.
  destino      El directorio de destino; si se omite, el actual.
  /A           Añade los que faltan en el destino, en vez de sustituir.
  /P           Pide confirmación para cada archivo.
  /R           Sustituye también los archivos de solo lectura.
  /S           Sustituye también en los subdirectorios del destino.
  /U           Solo sustituye los archivos más antiguos (DOS 4 y posteriores).
  /W           Espera a que se inserte un disco antes de empezar.

Ejemplos:
  REPLACE A:*.* C:\PROG
      Sustituye en C:\PROG los archivos que tienen el mismo nombre en A:.
  REPLACE A:*.* C:\PROG /A
      Copia en C:\PROG los archivos de A: que aún no están allí.

REPLACE existe en DOS 3.2 y posteriores; /A no se combina con /S ni /U.

Vea también: COPY, XCOPY, ATTRIB
