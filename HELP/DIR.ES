DIR - Muestra la lista de archivos y subdirectorios de un directorio.

Sintaxis:
  DIR [unidad:][ruta][nombre_archivo] [/P] [/W] [/A[[:]atributos]]
      [/O[[:]orden]] [/S] [/B] [/L]

  [unidad:][ruta][nombre_archivo]  Unidad, directorio y archivos a listar.
  /P    Hace una pausa tras cada pantalla.
  /W    Formato ancho: solo los nombres, varios en cada linea.
  /A    Solo los archivos con estos atributos, o todos si no se indica:
        D directorios, H ocultos, S sistema, R solo lectura, A archivo;
        un - delante de una letra significa "no" (DOS 5 y posteriores).
  /O    Orden: N nombre, E extension, D fecha y hora, S tamano,
        G directorios primero; un - delante lo invierte (DOS 5 y post.).
  /S    Lista tambien los archivos de todos los subdirectorios (DOS 5 y post.).
  /B    Solo los nombres, sin encabezado ni resumen (DOS 5 y posteriores).
  /L    Muestra los nombres en minusculas (DOS 5 y posteriores).

Ejemplos:
  DIR A: /W            Lista los archivos de la unidad A en formato ancho.
  DIR C:\*.TXT /S /P   Todos los archivos .TXT de la unidad C, por pantallas.

Vea tambien: ATTRIB, TREE, CD, MORE
