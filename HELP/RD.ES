RD - Quita del disco un directorio que ya está vacío.

Sintaxis:
  RD [unidad:]ruta

  unidad:      La unidad en la que está el directorio.
  ruta         El directorio que se quita.

Ejemplos:
  RD CARTAS
      Quita CARTAS del directorio actual.
  RD A:\COPIAS
      Quita COPIAS del directorio raíz de la unidad A.

RD quita únicamente directorios vacíos, sin archivos ni subdirectorios;
los archivos ocultos también cuentan (ATTRIB los muestra). Vacíelo antes
con DEL y RD. El directorio actual y el raíz no se pueden quitar. DELTREE
(DOS 6 y posteriores) borra un directorio con todo su contenido.

Vea también: RMDIR, MD, CD, DEL, ATTRIB, DIR, DELTREE
