RAMDRIVE - RAMDRIVE.SYS: una unidad rápida en memoria, vacía en cada arranque.

Sintaxis:
  DEVICE=[unidad:][ruta]RAMDRIVE.SYS [tamaño [sector [entradas]]] [/E | /A]

  tamaño       KB de memoria para la unidad: de 16 a 4096 (DOS 6: de 4 a
               32767); 64 por omisión.
  sector       Bytes por sector: 128, 256, 512 (por omisión) o 1024.
  entradas     Archivos y directorios que caben en su raíz, de 2 a 1024 (64
               por omisión); se redondea hasta llenar sectores enteros.
  /E           Usa la memoria extendida; HIMEM.SYS debe cargarse antes.
  /A           Usa la memoria expandida (EMS), como la que da EMM386.

Ejemplo:
  DEVICE=C:\DOS\RAMDRIVE.SYS 2048 512 128 /E
      Una unidad de 2 MB en memoria extendida, con 128 entradas en la raíz.

Sin /E ni /A, la unidad ocupa memoria convencional. Recibe la siguiente
letra libre; cada línea con RAMDRIVE.SYS crea una unidad. Todo se pierde al
reiniciar: guarde allí solo copias y archivos temporales (SET TEMP=D:\ si es
la unidad D). Viene con DOS 5 y posteriores, y con algunas versiones previas.

Vea también: DEVICE, HIMEM, EMM386, CONFIG, SET, AUTOEXEC
