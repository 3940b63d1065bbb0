# The messages of PAGE in Spanish. Key, colon, text; see HELP help.
0.0:Mostrar un archivo de texto pantalla a pantalla
0.1:Uso:
0.2:archivo
0.3:comando
0.4:Teclas:
0.5:Espacio, AvPág: la pantalla siguiente; Intro, Abajo: la línea siguiente
0.6:B, RePág: la pantalla anterior; Arriba: la línea anterior
0.7:Q, Esc, Ctrl+C: salir
0.8:Inicio: el principio; Fin: la última pantalla
0.9:/, un texto e Intro: la línea siguiente que lo contiene; N: la siguiente
0.10:Tab, Mayús+Tab: el enlace siguiente o el anterior; Intro: seguirlo
0.11:Retroceso: volver al archivo anterior
1.0:Espacio sigue, B atrás, / buscar, Tab enlace, Q salir
1.1:No se encuentra el archivo
1.2:Fin
1.3:No encontrado:
1.4:No hay ayuda sobre
