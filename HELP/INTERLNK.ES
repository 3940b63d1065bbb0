INTERLNK - Usa por un cable las unidades e impresoras de un segundo PC.

Sintaxis:
  DEVICE=[unidad:][ruta]INTERLNK.EXE [/DRIVES:n] [/NOPRINTER]
         [/COM[:][n|dirección]] [/LPT[:][n|dirección]] [/AUTO] [/NOSCAN]
         [/LOW] [/BAUD:velocidad] [/V]
  INTERLNK [cliente[:]=[servidor[:]]]

En el CONFIG.SYS del ordenador que usa el otro (el cliente):
  /DRIVES:n    Cuántas letras de unidad se dan al servidor (3 por omisión);
               con 0 solo se redirigen impresoras.
  /NOPRINTER   No redirige ninguna impresora.
  /COM[:]      Busca el servidor solo en los puertos serie, o solo en COMn
               (o en el puerto de esa dirección).
  /LPT[:]      Lo mismo con los puertos paralelos. Sin ninguno de los dos,
               prueba todos los puertos.
  /AUTO        Solo queda en memoria si un servidor responde al arrancar.
  /NOSCAN      Se carga, pero no busca el servidor al arrancar.
  /LOW         Se carga en la memoria convencional aunque haya memoria
               superior libre.
  /BAUD:velocidad
               La velocidad serie máxima: 9600, 19200, 38400, 57600 o
               115200 (por omisión).
  /V           Para una conexión serie en la que un ordenador se bloquea
               cuando el otro usa sus unidades o impresoras: evita un
               conflicto con el temporizador.

En el símbolo del sistema:
  cliente:=servidor:
               La letra del cliente pasa a ser esa unidad del servidor.
  cliente:=    Anula la redirección de esa letra.
  INTERLNK     Sin parámetros, muestra qué letras e impresoras van al servidor.

Ejemplos:
  DEVICE=C:\DOS\INTERLNK.EXE /DRIVES:4 /LPT
      Conecta por un puerto paralelo y reserva cuatro letras para el servidor.
  INTERLNK E:=A:
      La unidad E: de este PC lee y escribe en la unidad A: del servidor.

DOS 6 y posteriores. El otro ordenador debe ejecutar INTERSVR; ambos se unen
con un cable serie de módem nulo o un cable paralelo hecho para ello. Las
letras redirigidas siguen a las de este ordenador. Las herramientas de disco
(CHKDSK, DEFRAG, DISKCOPY, FORMAT, SYS, UNDELETE...) no funcionan en ellas.

Vea también: INTERSVR, DEVICE, CONFIG
