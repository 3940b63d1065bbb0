COMMAND - Inicia un intérprete de comandos nuevo, o ejecuta un comando en él.

Sintaxis:
  COMMAND [[unidad:]ruta] [dispositivo] [/E:n] [/P [/MSG]] [/Y] [/C|/K cadena]

  ruta         Dónde está COMMAND.COM, para volver a cargarlo desde allí.
  dispositivo  Otro dispositivo de entrada y salida, como con CTTY.
  /E:n         Bytes de entorno, de 160 a 32768; por omisión, 256.
  /P           Permanente: EXIT no lo cierra, y ejecuta AUTOEXEC.BAT.
  /MSG         Mensajes de error en memoria (con /P; DOS 4 y posteriores).
  /C cadena    Ejecuta el comando de la cadena y termina.
  /K cadena    Ejecuta el comando y sigue abierto (DOS 6 y posteriores).
  /Y           Ejecuta paso a paso el archivo de /C o /K (desde DOS 6.2).

Ejemplos:
  COMMAND /C COPIA.BAT
      Ejecuta COPIA.BAT en un intérprete nuevo y vuelve después.
  SHELL=C:\DOS\COMMAND.COM C:\DOS\ /E:1024 /P
      En CONFIG.SYS: el intérprete principal, con 1024 bytes de entorno.

Un intérprete nuevo recibe una copia del entorno, que se pierde con EXIT.

Vea también: SHELL, EXIT, CALL, SET, CTTY
