SMARTDRV - Caché de disco: acelera las lecturas y escrituras en los discos.

Sintaxis:
  SMARTDRV [/X] [[unidad[+|-]]...] [/U] [/C | /R] [/L] [/V | /Q | /S]
           [inicial [windows]] [/E:n] [/B:n]

  unidad       Caché de lectura (unidad+: también de escritura; unidad-: sin
               caché). Por omisión, disquetes de lectura; discos duros, ambas.
  /X /U        Sin caché de escritura; sin caché de CD-ROM (DOS 6.2).
  /C /R        Escribe ya lo pendiente; vacía la caché y vuelve a empezar.
  /L /Q /V /S  Memoria convencional; sin mensajes; con más; estado de la caché.
  inicial      KB de la caché; windows: a cuántos KB la reduce Windows.
  /E: /B:      Tamaño del elemento de caché y del búfer de lectura anticipada.

Ejemplo:
  C:\DOS\SMARTDRV.EXE A- C+
      En AUTOEXEC.BAT: caché de lectura y escritura en C:, ninguna en A:.

SMARTDRV.EXE se carga en AUTOEXEC.BAT desde DOS 6; DOS 5 traía SMARTDRV.SYS,
un controlador (DEVICE=SMARTDRV.SYS tamaño). Antes de apagar, espere al
símbolo del sistema (DOS 6.2 escribe antes lo pendiente) o escriba SMARTDRV /C.

Vea también: BUFFERS, HIMEM, DEVICE, MEM, CONFIG, MSCDEX
