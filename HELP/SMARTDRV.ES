SMARTDRV - Caché de disco: acelera las lecturas y escrituras en los discos.

Sintaxis:
  SMARTDRV [/X] [[unidad[+|-]]...] [/U] [/C | /R] [/F | /N] [/L]
           [/V | /Q | /S] [inicial [windows]] [/E:n] [/B:n]
  DEVICE=[unidad:][ruta]SMARTDRV.EXE /DOUBLE_BUFFER

  unidad       Caché de lectura (unidad+: también de escritura; unidad-: sin
               caché). Por omisión, disquetes de lectura; discos duros, ambas.
  /X           Sin caché de escritura en ninguna unidad (DOS 6.2 y
               posteriores).
  /U           No carga la caché de las unidades de CD-ROM (DOS 6.2 y
               posteriores).
  /F           Escribe la caché antes de que vuelva el símbolo del sistema
               (por omisión en DOS 6.2 y posteriores).
  /N           Devuelve antes el símbolo del sistema y escribe después (DOS
               6.2 y posteriores).
  /C /R        Escribe ya lo pendiente; vacía la caché y vuelve a empezar.
  /L /Q /V /S  Memoria convencional; sin mensajes; con más; estado de la caché.
  inicial      KB de la caché; windows: a cuántos KB la reduce Windows.
  /E: /B:      Tamaño del elemento de caché y del búfer de lectura anticipada.
  /DOUBLE_BUFFER
               En CONFIG.SYS: el doble búfer que necesitan algunos discos
               SCSI con EMM386 o Windows; la caché misma se sigue cargando
               en AUTOEXEC.BAT.

Ejemplos:
  SMARTDRV C+ A- 2048
      Una caché de 2048 KB que lee y escribe en C: y deja A: sin caché.
  SMARTDRV /C
      Escribe lo que aún espera en la caché, antes de apagar el PC.

SMARTDRV.EXE va en AUTOEXEC.BAT desde DOS 6 (DOS 5: el controlador
SMARTDRV.SYS). Apague el PC solo en el símbolo del sistema: con /F (DOS
6.2) ya está todo escrito; en DOS 6.0 o con /N, espere a que el disco se
detenga, o escriba antes SMARTDRV /C.

Vea también: BUFFERS, HIMEM, DEVICE, MEM, CONFIG, MSCDEX
