PAGE - Muestra un archivo de texto o la salida de un comando por pantallas.

Sintaxis:
  PAGE [[unidad:][ruta]nombre_archivo]  por ejemplo: PAGE LEAME.TXT
  comando | PAGE                        por ejemplo: DIR | PAGE

  [unidad:][ruta]nombre_archivo
               El archivo que se muestra; sin él, PAGE lee la entrada estándar.

Teclas: Espacio, AvPág: pantalla siguiente; Intro, Abajo: línea siguiente;
B, RePág: pantalla anterior; Arriba: línea anterior; Inicio: el principio;
Fin: la última pantalla; /, un texto e Intro: la línea siguiente que lo tiene,
N: la siguiente; Tab, Mayús+Tab: tema siguiente o anterior de "Vea también" o
del índice, Intro: ese tema, Retroceso: el anterior; Q, Esc o Ctrl+C: salir.

PAGE viene con HELP para DOS (SET PAGER=PAGE), en el idioma de LANG. Parte
las líneas largas, pone tabulaciones cada 8 columnas, muestra los caracteres de
control tal cual, espera al final y termina en el primer Ctrl+Z; redirigido a
un archivo o a la impresora, copia el texto entero. Un tema que no existe
muestra el índice. Código de salida 0, o 1 tras "No se encuentra el archivo" o
un tema que no existe. PAGE /? resume su uso.

Vea también: HELP, MORE, TYPE
