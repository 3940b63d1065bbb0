DEL - Elimina uno o mas archivos.

Sintaxis:
  DEL [unidad:][ruta]nombre_archivo [/P]

  [unidad:][ruta]  La unidad y el directorio de los archivos; sin ellos, la
                   unidad y el directorio actuales.
  nombre_archivo   El archivo o los archivos que se eliminan; se admiten los
                   comodines * y ?.
  /P               Pregunta antes de eliminar cada archivo (DOS 4 y
                   posteriores).

Ejemplos:
  DEL LETTER.TXT       Elimina el archivo LETTER.TXT.
  DEL C:\TEMP\*.BAK    Elimina todos los archivos .BAK de C:\TEMP.
  DEL *.TMP /P         Pregunta por cada archivo .TMP antes de eliminarlo.

DEL *.* pide confirmacion antes de eliminar todos los archivos de un
directorio. Si nombre_archivo es un directorio, se eliminan todos sus
archivos, tras la misma pregunta. Los archivos de solo lectura, ocultos y
de sistema no se eliminan (vea ATTRIB), ni tampoco los directorios (vea RD).

Vea tambien: ERASE, RD, ATTRIB, DIR
