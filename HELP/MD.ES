MD - Crea un directorio.

Sintaxis:
  MD [unidad:]ruta

  unidad:      La unidad en la que se crea el directorio.
  ruta         El nuevo directorio. Una ruta que no empieza por \ parte
               del directorio actual.

Ejemplos:
  MD LETTERS           Crea LETTERS dentro del directorio actual.
  MD \DATA             Crea DATA en el directorio raiz.
  MD A:\BACKUP         Crea BACKUP en el directorio raiz de la unidad A.

MD crea un solo directorio cada vez: cree primero el directorio padre.
Un directorio no puede tomar el nombre de un archivo que ya existe.

Vea tambien: MKDIR, CD, RD, DIR, TREE
