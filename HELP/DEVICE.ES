DEVICE - Carga un controlador; DEVICEHIGH lo carga en la memoria superior.

Sintaxis:
  DEVICE=[unidad:][ruta]nombre_archivo [parámetros]
  DEVICEHIGH=[unidad:][ruta]nombre_archivo [parámetros]
  DEVICEHIGH [/L:región[,mínimo][;...]] [/S] =[unidad:][ruta]nombre_archivo

  nombre_archivo
               El controlador de dispositivo (.SYS o .EXE) que se carga.
  parámetros   Lo que recibe el controlador; vea la ayuda de cada uno.
  /L /S        Como en LH (DOS 6 y posteriores; los escribe MEMMAKER).

Ejemplos:
  DEVICE=C:\DOS\HIMEM.SYS
      Carga el controlador de memoria extendida.
  DEVICEHIGH=C:\DOS\ANSI.SYS
      Carga ANSI.SYS en la memoria superior.

DEVICEHIGH existe en DOS 5 y posteriores; necesita HIMEM.SYS, un controlador
de memoria superior como EMM386 (con RAM o NOEMS) y DOS=UMB. Si no hay sitio,
el controlador se carga en la memoria convencional.

Vea también: CONFIG, LH, DOS, HIMEM, EMM386, MEMMAKER, INSTALL, ANSI
