TYPE - Muestra el contenido de un archivo de texto.

Sintaxis:
  TYPE [unidad:][ruta]nombre_archivo

  [unidad:][ruta]  La unidad y el directorio del archivo; sin ellos, la
                   unidad y el directorio actuales.
  nombre_archivo   El archivo que se muestra: un solo archivo, sin comodines.

Ejemplos:
  TYPE README.TXT
      Muestra el archivo README.TXT.
  TYPE README.TXT | MORE
      Muestra el archivo pantalla por pantalla.
  TYPE LETTER.TXT > PRN
      Envia el archivo a la impresora.

TYPE se detiene en la primera marca de fin de archivo (Ctrl+Z). Un archivo
que no es de texto aparece como caracteres sin sentido.

Vea tambien: MORE, COPY, DIR
