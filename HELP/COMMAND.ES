COMMAND - Inicia un intérprete de comandos nuevo, o ejecuta un comando en él.

Sintaxis:
  COMMAND [[unidad:]ruta] [dispositivo] [/E:nnnnn] [/P] [/MSG]
          [/C cadena | /K cadena] [/Y]

  ruta         Dónde está COMMAND.COM, para volver a cargarlo desde allí.
  dispositivo  Otro dispositivo de entrada y salida, como con CTTY.
  /E:nnnnn     Bytes de entorno, de 160 a 32768; por omisión, 256.
  /P           Permanente: EXIT no lo cierra, y ejecuta AUTOEXEC.BAT.
  /MSG         Mensajes de error en memoria (con /P).
  /C cadena    Ejecuta el comando de la cadena y termina.
  /K cadena    Ejecuta el comando y sigue abierto (DOS 6 y posteriores).
  /Y           Con /C o /K, ejecuta el archivo por lotes línea a línea,
               preguntando antes de cada una (DOS 6.2 y posteriores).

Ejemplos:
  COMMAND /C COPIA.BAT
      Ejecuta COPIA.BAT en un intérprete nuevo y vuelve después.
  SHELL=C:\DOS\COMMAND.COM C:\DOS\ /E:1024 /P
      En CONFIG.SYS: el intérprete principal, con 1024 bytes de entorno.

Vea también: SHELL, EXIT, CALL, SET, CTTY
