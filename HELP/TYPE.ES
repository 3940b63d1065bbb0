TYPE - Escribe en la pantalla un archivo de texto tal como está.

Sintaxis:
  TYPE [unidad:][ruta]nombre_archivo

  [unidad:][ruta]nombre_archivo
               El archivo que se muestra: uno solo y sin comodines. Sin
               unidad ni ruta, se busca en la unidad y el directorio actuales.

Ejemplos:
  TYPE LEAME.TXT
      Muestra el archivo LEAME.TXT.
  TYPE LEAME.TXT | MORE
      Muestra el archivo pantalla a pantalla.
  TYPE CARTA.TXT > PRN
      Envía el archivo a la impresora.

TYPE se detiene en la primera marca de fin de archivo (Ctrl+Z). Un archivo
que no es de texto aparece como una serie de caracteres sin sentido.

Vea también: MORE, COPY, DIR, PAGE
