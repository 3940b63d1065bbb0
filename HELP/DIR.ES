DIR - Enumera lo que contiene un directorio: archivos y subdirectorios.

Sintaxis:
  DIR [unidad:][ruta][nombre_archivo] [/P] [/W] [/A[[:]atributos]]
      [/O[[:]orden]] [/S] [/B] [/L] [/C[H]]

  [unidad:][ruta][nombre_archivo]
               Lo que se enumera; sin ello, el directorio actual.
  /P           Se detiene tras cada pantalla llena.
  /W           Formato ancho: solo los nombres, cinco por línea.
  /A           Solo: todos los archivos, también los ocultos y de sistema.
               Con letras, los que tienen esos atributos: D directorio,
               H oculto, S sistema, R solo lectura, A para archivar; -H: los
               que no tienen H.
  /O           Orden: N nombre, E extensión, D fecha y hora, S tamaño,
               G directorios primero, C grado de compresión (DOS 6); un -
               delante de una letra invierte el orden. /O solo: por nombre,
               directorios primero.
  /S           Incluye todos los subdirectorios, cada uno por separado: /O
               ordena los archivos dentro de cada directorio.
  /B           Solo los nombres, sin encabezado ni resumen.
  /L           Muestra los nombres en minúsculas.
  /C           Muestra cuánto está comprimido cada archivo de una unidad
               DoubleSpace o DriveSpace (DOS 6 y posteriores); /CH lo calcula
               con el tamaño de clúster de la unidad anfitriona.

Ejemplos:
  DIR /A /P
      Todos los archivos del directorio actual, también los ocultos, pantalla
      a pantalla.
  DIR C:\*.TXT /S /O-D
      Los archivos .TXT de cada directorio de la unidad C, en cada uno los
      más recientes primero.
  SET DIRCMD=/O /P
      Cada DIR ordena y se detiene en cada pantalla; DIR /-P quita /P una vez.

/A, /O, /S, /B, /L y DIRCMD: DOS 5 y posteriores.

Vea también: ATTRIB, TREE, CD, MORE
