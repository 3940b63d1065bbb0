SUBST - Asocia una letra de unidad a un directorio.

Sintaxis:
  SUBST [unidad1: [unidad2:]ruta]
  SUBST unidad1: /D

  unidad1:     La letra de la unidad virtual que se crea.
  [unidad2:]ruta
               El directorio al que se referirá esa letra.
  /D           Elimina la unidad virtual unidad1:.

Ejemplos:
  SUBST E: C:\PROYECTOS\CARTAS
      Desde ahora, la unidad E: es el directorio C:\PROYECTOS\CARTAS.
  SUBST E: /D
      Elimina la unidad virtual E:.

SUBST existe en DOS 3.1 y posteriores. Sin parámetros, muestra las
unidades virtuales vigentes. La letra no puede pasar de la fijada con
LASTDRIVE en CONFIG.SYS. No use CHKDSK, DISKCOPY, DISKCOMP, FDISK, FORMAT,
LABEL, RECOVER, RESTORE ni SYS en una unidad de SUBST.

Vea también: LASTDRIV, JOIN, ASSIGN
