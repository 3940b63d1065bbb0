CONFIG - CONFIG.SYS y sus menús (MENUITEM, MENUDEFAULT, SUBMENU, INCLUDE...).

CONFIG.SYS es un archivo de texto del directorio raíz del disco de
arranque. DOS lo lee al iniciarse, antes que AUTOEXEC.BAT, y en él se
fijan sus ajustes y se cargan los controladores, un comando por línea:
BREAK, BUFFERS, COUNTRY, DEVICE, DEVICEHIGH, DOS, DRIVPARM, FCBS, FILES,
INSTALL, LASTDRIVE, NUMLOCK, REM, SET, SHELL, STACKS y SWITCHES. Los
cambios valen cuando se reinicia el ordenador.
Los controladores se cargan en el orden de sus líneas DEVICE (primero
HIMEM.SYS, luego EMM386.EXE, luego las líneas DEVICEHIGH); después, los
programas de INSTALL; por último, el intérprete de SHELL, que ejecuta
AUTOEXEC.BAT.

Al arrancar (DOS 6 y posteriores):
  F5           Salta CONFIG.SYS y AUTOEXEC.BAT por completo.
  F8           Pregunta por cada línea de CONFIG.SYS.
  DEVICE?=     Un ? tras el nombre del comando pregunta solo por esa línea.
  SWITCHES=/N  Desactiva F5 y F8.

Menú de arranque (DOS 6 y posteriores), en bloques que empiezan con [nombre]:
  [MENU]       El bloque que describe el menú.
  MENUITEM=bloque[,texto]       Una opción: ejecuta el bloque [bloque].
  SUBMENU=bloque[,texto]        Una opción que abre el menú de [bloque].
  MENUDEFAULT=bloque[,segundos] La opción que se elige si no se pulsa
                                nada en esos segundos (de 0 a 90).
  MENUCOLOR=texto[,fondo]       Los colores del menú, de 0 a 15.
  INCLUDE=bloque                Añade las líneas de otro bloque.
  [COMMON]     Líneas que valen para todas las opciones.
La opción elegida queda en la variable de entorno CONFIG, de modo que
AUTOEXEC.BAT puede seguir con GOTO %CONFIG%.

Ejemplo:
  [MENU]
  MENUITEM=NORMAL,Arranque normal
  MENUITEM=JUEGOS,Juegos (sin memoria expandida)
  MENUDEFAULT=NORMAL,10
  [COMMON]
  DEVICE=C:\DOS\HIMEM.SYS
  DOS=HIGH,UMB
  [NORMAL]
  DEVICE=C:\DOS\EMM386.EXE RAM
  [JUEGOS]
  DEVICE=C:\DOS\EMM386.EXE NOEMS
      Ofrece dos arranques; sin respuesta en 10 segundos, elige NORMAL.

Vea también: DEVICE, DOS, FILES, INSTALL, SHELL, SWITCHES, HIMEM, EMM386, GOTO
