MORE - Muestra una salida pantalla a pantalla.

Sintaxis:
  MORE < [unidad:][ruta]nombre_archivo
  comando | MORE

  [unidad:][ruta]nombre_archivo
               El archivo que se muestra.
  comando      El comando cuya salida se muestra.

Ejemplos:
  MORE < README.TXT      Muestra README.TXT pantalla a pantalla.
  DIR | MORE             Muestra el listado del directorio pantalla a pantalla.
  TREE C:\ | MORE        Muestra el arbol de directorios de C: por pantallas.

MORE se detiene tras cada pantalla llena; pulse cualquier tecla para ver la
siguiente, o CTRL+C para terminar. Algunas versiones posteriores aceptan
tambien un nombre de archivo (MORE nombre_archivo).

Vea tambien: TYPE, SORT, FIND, DIR
