INSTALL - Carga un programa residente desde CONFIG.SYS.

Sintaxis:
  INSTALL=[unidad:][ruta]nombre_archivo [parámetros]

  nombre_archivo
               El programa residente que se carga, con su extensión.
  parámetros   Los parámetros que recibe el programa.

Ejemplos:
  INSTALL=C:\DOS\KEYB.COM SP,,C:\DOS\KEYBOARD.SYS
      Carga la distribución española del teclado.
  INSTALL=C:\DOS\NLSFUNC.EXE C:\DOS\COUNTRY.SYS
      Carga NLSFUNC, que necesita CHCP.

INSTALL existe en DOS 4 y posteriores y está pensado para FASTOPEN, KEYB,
NLSFUNC y SHARE. Sus programas se cargan después de todos los DEVICE,
esté donde esté su línea, y antes que el intérprete de comandos. No
reciben variables de entorno: cargue en AUTOEXEC.BAT los que las usan. Van
a la memoria convencional; para la superior, use LH en AUTOEXEC.BAT.

Vea también: CONFIG, DEVICE, LH, FASTOPEN, KEYB, NLSFUNC, SHARE
