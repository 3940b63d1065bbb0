HIMEM - El controlador HIMEM.SYS de la memoria extendida y la memoria alta.

Sintaxis:
  DEVICE=[unidad:][ruta]HIMEM.SYS [/A20CONTROL:ON|OFF] [/HMAMIN=m]
         [/INT15=xxxx] [/NUMHANDLES=n] [/MACHINE:x] [/SHADOWRAM:ON|OFF]
         [/CPUCLOCK:ON|OFF] [/TESTMEM:ON|OFF] [/VERBOSE]

  /A20CONTROL  OFF: controla la línea A20 solo si estaba desactivada.
  /HMAMIN=m    Da la memoria alta solo a quien pida al menos m KB (0 a 63).
  /INT15=xxxx  KB de extendida reservados a los programas que usan la INT 15h.
  /NUMHANDLES  Bloques de extendida usables a la vez, 1 a 128 (32 por omisión).
  /MACHINE:x   El tipo de ordenador, si HIMEM no sabe manejar la línea A20.
  /SHADOWRAM   OFF: libera la RAM que guarda una copia de la ROM.
  /CPUCLOCK    ON: para ordenadores que pierden velocidad con HIMEM cargado.
  /TESTMEM     OFF: no prueba la memoria al arrancar (DOS 6.2 y posteriores).

Ejemplo:
  DEVICE=C:\DOS\HIMEM.SYS /VERBOSE
      La primera línea DEVICE, antes de EMM386; /VERBOSE (DOS 6) da mensajes.

HIMEM existe en DOS 5 y posteriores; necesita un 286 o posterior.

Vea también: EMM386, DOS, DEVICE, MEM, CONFIG
