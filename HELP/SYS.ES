SYS - Pasa a un disco los archivos de sistema, para que pueda arrancar DOS.

Sintaxis:
  SYS [unidad:][ruta] unidad:

  [unidad:][ruta]
               Dónde están los archivos de sistema (DOS 4 y posteriores).
  unidad:      La unidad a la que se copian.

Ejemplos:
  SYS A:
      Convierte el disco de la unidad A: en disco de arranque.
  SYS C:\ A:
      Copia en A: los archivos de sistema que hay en C:\.

Los archivos de sistema son dos archivos ocultos, cuyos nombres cambian
según la versión de DOS. Antes de DOS 5, SYS no copia COMMAND.COM: cópielo
usted con COPY. Las versiones antiguas necesitan además sitio libre al
principio del disco, como el que deja FORMAT /B.

Vea también: FORMAT, COPY, XCOPY
