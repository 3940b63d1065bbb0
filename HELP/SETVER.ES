SETVER - Indica qué número de versión de DOS se comunica a cada programa.

Sintaxis:
  SETVER [unidad:ruta] [nombre_archivo n.nn]
  SETVER [unidad:ruta] nombre_archivo /DELETE [/QUIET]

  unidad:ruta  Dónde está SETVER.EXE, que guarda la tabla.
  nombre_archivo
               El programa, con su extensión, al que se engaña.
  n.nn         La versión que se le comunica, p. ej. 3.30 o 5.00.
  /DELETE      Quita el programa de la tabla (/D); con /QUIET, sin mensaje.

Ejemplos:
  SETVER
      Muestra la tabla: cada programa y la versión que recibe.
  SETVER VIEJO.EXE 3.30
      A partir del próximo arranque, VIEJO.EXE cree estar en DOS 3.30.

SETVER existe en DOS 5 y posteriores. La tabla solo se usa si CONFIG.SYS
carga DEVICE=C:\DOS\SETVER.EXE, y los cambios valen tras reiniciar. Un
programa al que se engaña así puede funcionar mal y perder datos.

Vea también: VER, DEVICE, CONFIG
