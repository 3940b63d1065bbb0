SHARE - Instala el uso compartido y el bloqueo de archivos.

Sintaxis:
  SHARE [/F:espacio] [/L:bloqueos]

  /F:espacio   Bytes para nombres de archivos abiertos (por omisión, 2048).
  /L:bloqueos  Número de bloqueos posibles a la vez (por omisión, 20).

Ejemplos:
  SHARE
      Instala SHARE con los valores por omisión.
  SHARE /F:4096 /L:40
      Reserva más espacio para los nombres de archivo y más bloqueos.
  INSTALL=C:\DOS\SHARE.EXE
      En CONFIG.SYS: carga SHARE al arrancar el ordenador.

SHARE existe en DOS 3 y posteriores. Permite que varios programas, en red
o con Windows, abran los mismos archivos sin estropear sus datos: DOS
controla entonces el uso compartido y el bloqueo de archivos o de partes de
ellos. SHARE queda en memoria hasta que se reinicia el ordenador. Lo mejor es
cargarlo con una línea INSTALL= en CONFIG.SYS.

Vea también: INSTALL, CONFIG
