AYUDA - INDICE

Escriba HELP y el nombre de un tema para leer sobre el:

  HELP help     Como funciona HELP: ajustes, codigos de salida, idiomas

HELP sin tema muestra este indice. HELP /? muestra un breve resumen.
Un tema que contiene una barra invertida es la ruta del archivo que se
muestra, por ejemplo HELP C:\DOCS\NOTES.TXT.
