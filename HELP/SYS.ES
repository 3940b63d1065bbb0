SYS - Copia los archivos del sistema a un disco para que inicie DOS.

Sintaxis:
  SYS [unidad:][ruta] unidad:

  [unidad:][ruta]
               Donde estan los archivos del sistema (no en DOS 3).
  unidad:      La unidad a la que se copian los archivos del sistema.

Ejemplos:
  SYS A:                 Convierte el disco de A: en disco de arranque.
  SYS C:\ A:             Copia los archivos del sistema de C:\ a la unidad A:.

Los archivos del sistema son IO.SYS y MSDOS.SYS en MS-DOS; otras versiones
de DOS los llaman de otro modo. Las versiones anteriores a DOS 5 no copian
COMMAND.COM; copielo usted con COPY. Las versiones antiguas necesitan
ademas espacio libre al principio del disco, como el que deja FORMAT /B.

Vea tambien: FORMAT, COPY, XCOPY
