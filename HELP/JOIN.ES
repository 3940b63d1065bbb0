JOIN - Une una unidad a un directorio de otra unidad.

Sintaxis:
  JOIN [unidad1: [unidad2:]ruta]
  JOIN unidad1: /D

  unidad1:     La unidad que se une.
  [unidad2:]ruta
               Directorio vacío, que no sea el raíz, donde aparecerá unidad1:.
  /D           Deshace la unión de unidad1:.

Ejemplos:
  JOIN A: C:\DISCOA
      El contenido de la unidad A: aparece en el directorio C:\DISCOA.
  JOIN A: /D
      Deshace esa unión: A: vuelve a ser una unidad independiente.

JOIN existe de DOS 3.1 a DOS 5; no está en DOS 6. Sin parámetros, JOIN
muestra las uniones vigentes. A una unidad unida ya no se llega por su
letra. No use CHKDSK, DISKCOPY, DISKCOMP, FDISK, FORMAT, LABEL, RECOVER,
RESTORE ni SYS en una unidad de JOIN.

Vea también: SUBST, ASSIGN, CHKDSK, LABEL
