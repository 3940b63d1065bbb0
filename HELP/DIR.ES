DIR - Enumera lo que contiene un directorio: archivos y subdirectorios.

Sintaxis:
  DIR [unidad:][ruta][nombre_archivo] [/P] [/W] [/A[[:]atributos]]
      [/O[[:]orden]] [/S] [/B] [/L]

  [unidad:][ruta][nombre_archivo]  La unidad, el directorio y los archivos.
  /P           Se detiene tras cada pantalla llena.
  /W           Formato ancho: solo los nombres, varios por línea.
  /A           Solo los de estos atributos (todos, si no se dan letras):
               D directorio, H oculto, S sistema, R solo lectura, A archivo.
  /O           Orden: N nombre, E extensión, D fecha, S tamaño, G directorios
               primero. Un - delante de una letra la niega (/A) o invierte.
  /S           Incluye los archivos de todos los subdirectorios.
  /B           Solo los nombres, sin encabezado ni resumen.
  /L           Muestra los nombres en minúsculas.
  /A /O /S /B /L y DIRCMD (modificadores por omisión): DOS 5 y posteriores.

Ejemplos:
  DIR C:\*.TXT /S /-P
      Busca los archivos .TXT en toda la unidad C; /-P anula un /P de DIRCMD.

Vea también: ATTRIB, TREE, CD, MORE
