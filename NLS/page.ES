# The messages of PAGE in Spanish. Key, colon, text; see HELP help.
0.0:Mostrar un archivo de texto pantalla a pantalla
0.1:Uso:
0.2:archivo
0.3:comando
0.4:Teclas:
0.5:Espacio: la pantalla siguiente
0.6:Intro: la línea siguiente
0.7:Q, Esc: salir
1.0:-- Más (Espacio, Intro, Q) --
1.1:No se encuentra el archivo
