PAGE - Muestra un archivo de texto o la salida de un comando por pantallas.

Sintaxis:
  PAGE [[unidad:][ruta]nombre_archivo]
  comando | PAGE

  [unidad:][ruta]nombre_archivo
               El archivo que se muestra; sin él, PAGE lee la entrada estándar.

Ejemplos:
  PAGE LEAME.TXT
      Muestra LEAME.TXT; Espacio: pantalla siguiente, Intro: línea siguiente.
  DIR | PAGE
      Muestra la salida de DIR; Q, Esc o Ctrl+C termina.

PAGE viene con HELP para DOS; es el paginador que indica SET PAGER=PAGE. Usa
las filas y columnas que indica el BIOS, parte las líneas largas, pone las
tabulaciones cada 8 columnas y termina el texto en el primer Ctrl+Z. Redirigido
a un archivo o a la impresora, el texto se copia entero, sin pausas. Sus
mensajes salen en el idioma de LANG; PAGE /? resume su uso. Código de salida 0,
o 1 tras "No se encuentra el archivo".

Vea también: HELP, MORE, TYPE
