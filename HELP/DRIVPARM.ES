DRIVPARM - En CONFIG.SYS, fija el tipo y el formato de una unidad existente.

Sintaxis:
  DRIVPARM=/D:n [/C] [/F:f] [/H:h] [/I] [/N] [/S:s] [/T:t]

  /D:n         La unidad física, de 0 a 255: 0 es A, 1 es B, 2 es C...
  /C           La unidad detecta si se abrió su puerta (línea de cambio).
  /F:f         Tipo: 0 de 160 a 360 KB, 1 1,2 MB, 2 720 KB (por omisión),
               5 disco duro, 6 cinta, 7 1,44 MB, 9 2,88 MB (desde DOS 5).
  /H:h         Número de cabezas (caras), de 1 a 99.
  /I           Unidad de 3,5 pulgadas en un ordenador cuya BIOS no las admite.
  /N           El soporte de la unidad no se puede extraer.
  /S:s         Sectores por pista, de 1 a 99.
  /T:t         Pistas por cara, de 1 a 999.

Ejemplo:
  DRIVPARM=/D:1 /F:7
      La unidad B es una disquetera de 3,5 pulgadas y 1,44 MB.

DOS 3.2 y posteriores. Cambia lo que DOS supone de una unidad que ya existe,
sin añadir letras (vea DRIVER). Si se omiten, /H, /S y /T se deducen de /F.

Vea también: DRIVER, CONFIG, FORMAT, DEVICE
