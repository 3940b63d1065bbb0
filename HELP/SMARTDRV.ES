SMARTDRV - Caché de disco: acelera las lecturas y escrituras en los discos.

Sintaxis:
  SMARTDRV [/X] [[unidad[+|-]]...] [/U] [/C | /R] [/L] [/V | /Q | /S]
           [inicial [windows]]

  unidad       Caché de lectura (unidad+: también de escritura; unidad-: sin
               caché). Por omisión, disquetes de lectura; discos duros, ambas.
  /X /U        Sin caché de escritura; sin caché de CD-ROM (DOS 6.2).
  /C /R        Escribe ya lo pendiente; vacía la caché y vuelve a empezar.
  /L /Q /V     En la memoria convencional; sin mensajes; con más mensajes.
  /S           Muestra el estado de la caché y cuánto se aprovecha.
  inicial      KB de la caché; windows: a cuántos KB la reduce Windows.

Ejemplo:
  C:\DOS\SMARTDRV.EXE A- C+
      En AUTOEXEC.BAT: caché de lectura y escritura en C:, ninguna en A:.

SMARTDRV.EXE se carga en AUTOEXEC.BAT desde DOS 6; DOS 5 traía SMARTDRV.SYS,
un controlador (DEVICE=SMARTDRV.SYS tamaño). Antes de apagar, espere al
símbolo del sistema (DOS 6.2 escribe antes lo pendiente) o escriba SMARTDRV /C.

Vea también: BUFFERS, HIMEM, CONFIG
