MD - Añade un directorio nuevo al disco.

Sintaxis:
  MD [unidad:]ruta

  unidad:      La unidad en la que se crea el directorio.
  ruta         El directorio nuevo. Una ruta que no empieza por \ parte del
               directorio actual.

Ejemplos:
  MD CARTAS
      Crea CARTAS dentro del directorio actual.
  MD \DATOS
      Crea DATOS en el directorio raíz.
  MD A:\COPIAS
      Crea COPIAS en el directorio raíz de la unidad A.

MD crea un único directorio cada vez: el directorio padre tiene que
existir ya. Un directorio no puede llevar el nombre de un archivo que ya
existe en el mismo lugar.

Vea también: MKDIR, CD, RD, DIR, TREE
