RD - Elimina un directorio vacio.

Sintaxis:
  RD [unidad:]ruta

  unidad:      La unidad en la que esta el directorio.
  ruta         El directorio que se elimina.

Ejemplos:
  RD LETTERS           Elimina LETTERS del directorio actual.
  RD A:\BACKUP         Elimina BACKUP del directorio raiz de la unidad A.

RD elimina solo un directorio vacio: no puede contener archivos ni
subdirectorios. Los archivos ocultos tambien cuentan; ATTRIB los muestra.
Elimine antes el contenido con DEL y RD. El directorio actual y el
directorio raiz no se pueden eliminar.

Vea tambien: RMDIR, MD, CD, DEL, ATTRIB, DIR
