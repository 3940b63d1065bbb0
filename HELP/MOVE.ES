MOVE - Mueve archivos a otro lugar, o cambia el nombre de un directorio.

Sintaxis:
  MOVE [/Y | /-Y] [unidad:][ruta]nombre_archivo[,...] destino

  [unidad:][ruta]nombre_archivo
               El archivo o los archivos que se mueven; admite * y ?.
  destino      El directorio de destino, o el nombre nuevo de un solo archivo.
  /Y           No pregunta antes de sobrescribir (DOS 6.2 y posteriores).
  /-Y          Pregunta antes de sobrescribir (DOS 6.2 y posteriores).

Ejemplos:
  MOVE *.TXT C:\DOCS
      Mueve todos los archivos .TXT del directorio actual a C:\DOCS.
  MOVE C:\VIEJO C:\NUEVO
      Cambia el nombre del directorio C:\VIEJO por C:\NUEVO.

MOVE existe en DOS 6 y posteriores. Para mover varios archivos, el destino
debe ser un directorio. En DOS 6.2 y posteriores, MOVE pregunta antes de
sobrescribir un archivo; la variable de entorno COPYCMD puede fijar /Y o
/-Y de antemano. Códigos de salida: 0 si los movió, 1 si hubo un error.

Vea también: COPY, XCOPY, REN, DEL
