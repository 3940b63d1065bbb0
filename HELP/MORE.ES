MORE - Muestra un texto largo por partes, parando tras cada pantalla.

Sintaxis:
  MORE < [unidad:][ruta]nombre_archivo
  comando | MORE

  [unidad:][ruta]nombre_archivo
               El archivo que se muestra.
  comando      El comando cuya salida se muestra.

Ejemplos:
  MORE < LEAME.TXT
      Muestra LEAME.TXT pantalla a pantalla.
  DIR | MORE
      Muestra la lista del directorio pantalla a pantalla.
  TREE C:\ | MORE
      Muestra el árbol de directorios de C: por pantallas.

MORE se detiene tras cada pantalla llena; pulse una tecla para ver la
siguiente, o Ctrl+C para terminar. Algunas versiones aceptan también un
nombre de archivo (MORE nombre_archivo).

Vea también: TYPE, SORT, FIND, DIR, PAGE
