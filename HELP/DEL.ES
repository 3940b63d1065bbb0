DEL - Borra del disco los archivos que se le indican.

Sintaxis:
  DEL [unidad:][ruta]nombre_archivo [/P]

  [unidad:][ruta]nombre_archivo
               El archivo o los archivos que se borran; admite * y ?.
  /P           Pregunta antes de borrar cada archivo (DOS 4 y posteriores).

Ejemplos:
  DEL CARTA.TXT
      Borra el archivo CARTA.TXT del directorio actual.
  DEL C:\TEMP\*.BAK
      Borra todos los archivos .BAK de C:\TEMP.
  DEL *.TMP /P
      Pregunta por cada archivo .TMP antes de borrarlo.

DEL *.* o el nombre de un directorio borran todos sus archivos, tras una
pregunta. No borra archivos de solo lectura, ocultos ni de sistema (vea
ATTRIB) ni directorios (vea RD). UNDELETE (DOS 5 y posteriores) recupera a
veces lo borrado; DELTREE (DOS 6 y posteriores) borra un árbol entero.

Vea también: ERASE, RD, ATTRIB, DIR, UNDELETE, DELTREE
