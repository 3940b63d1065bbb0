INTERSVR - Presta por un cable las unidades e impresoras de este PC a otro.

Sintaxis:
  INTERSVR [unidad:[...]] [/X=unidad:[...]] [/LPT[:][n|dirección]]
           [/COM[:][n|dirección]] [/BAUD:velocidad] [/B] [/V]
  INTERSVR /RCOPY

  unidad:      Las unidades que se prestan (por omisión, todas).
  /X=unidad:   Las unidades que no se prestan.
  /LPT[:]      Espera al cliente solo en los puertos paralelos, o solo en
               LPTn (o en el puerto de esa dirección).
  /COM[:]      Lo mismo con los puertos serie. Sin ninguno de los dos, usa
               todos los puertos.
  /BAUD:velocidad
               La velocidad serie máxima: 9600, 19200, 38400, 57600 o
               115200 (por omisión).
  /B           Muestra su pantalla en blanco y negro.
  /V           Para una conexión serie en la que un ordenador se bloquea
               cuando el otro usa sus unidades o impresoras: evita un
               conflicto con el temporizador.
  /RCOPY       Copia los archivos de INTERLNK a un ordenador que no los
               tiene, por un cable serie de módem nulo; INTERSVR indica qué
               escribir en ese ordenador (un comando MODE y otro CTTY).

Ejemplos:
  INTERSVR
      Presta todas las unidades e impresoras por el puerto que use el cliente.
  INTERSVR C: A: /LPT:1
      Presta solo las unidades C y A, por LPT1.
  INTERSVR /X=B:
      Presta todas las unidades menos la B.

DOS 6 y posteriores; el otro ordenador (el cliente) carga INTERLNK. Mientras
INTERSVR funciona, muestra qué letra del cliente lleva a qué unidad de aquí,
y el ordenador no hace otra cosa; Alt+F4 lo termina. Las unidades de red y
de CD-ROM no se pueden prestar.

Vea también: INTERLNK, MODE, CTTY
