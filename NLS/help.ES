# The messages of HELP in Spanish. Key, colon, text; see HELP help.
0.0:Mostrar un tema de ayuda
0.1:Uso:
0.2:tema
0.3:Entorno:
0.4:Programa para mostrar un archivo de texto
0.5:Directorio de sus archivos de ayuda
0.6:Idioma preferido de sus archivos de ayuda
1.0:No se puede ejecutar el programa paginador.
