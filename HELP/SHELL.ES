SHELL - Elige el intérprete de comandos y sus modificadores.

Sintaxis:
  SHELL=[unidad:][ruta]nombre_archivo [parámetros]

  nombre_archivo
               El intérprete de comandos; por omisión, COMMAND.COM del
               directorio raíz del disco de arranque.
  parámetros   Sus modificadores; para COMMAND.COM, la ruta desde la que
               se vuelve a cargar, /E:n (bytes de entorno) y /P.

Ejemplos:
  SHELL=C:\DOS\COMMAND.COM C:\DOS\ /E:1024 /P
      Usa el COMMAND.COM de C:\DOS con 1024 bytes de entorno.
  SHELL=C:\DOS\COMMAND.COM C:\DOS\ /P /MSG
      Guarda en memoria los mensajes de error, útil si arranca de disquete.

SHELL existe en DOS 2 y posteriores y va en CONFIG.SYS. Ponga siempre /P:
sin él, el intérprete no es permanente y no ejecuta AUTOEXEC.BAT. La ruta
que sigue al nombre (C:\DOS\ en los ejemplos) dice dónde está COMMAND.COM
cuando DOS tiene que volver a cargarlo; queda en la variable COMSPEC.

Vea también: CONFIG, COMMAND, SET, EXIT
