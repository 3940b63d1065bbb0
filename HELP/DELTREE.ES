DELTREE - Quita una rama entera del árbol: un directorio y todo su contenido.

Sintaxis:
  DELTREE [/Y] [unidad:]ruta [[unidad:]ruta ...]

  /Y           Borra sin pedir confirmación.
  ruta         El directorio que se borra, con todo lo que contiene. Con
               comodines, borra los archivos y directorios que coinciden.

Ejemplos:
  DELTREE C:\VIEJO
      Pregunta y, si se responde que sí, borra C:\VIEJO entero.
  DELTREE /Y C:\TEMP\*.*
      Vacía C:\TEMP sin preguntar: borra sus archivos y subdirectorios,
      pero deja el propio C:\TEMP.

DELTREE existe en DOS 6 y posteriores. Borra también los archivos
ocultos, de sistema y de solo lectura. Revise bien lo que escribe,
sobre todo con comodines y con /Y: lo borrado así es difícil de recuperar.

Vea también: RD, DEL, ATTRIB, UNDELETE
