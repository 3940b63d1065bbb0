TREE - Dibuja el árbol de directorios de una unidad o de una ruta.

Sintaxis:
  TREE [unidad:][ruta] [/F] [/A]

  [unidad:][ruta]
               La unidad o el directorio cuyo árbol se dibuja.
  /F           Lista también los archivos de cada directorio.
  /A           Dibuja con caracteres ASCII simples en lugar de caracteres
               gráficos (DOS 4 y posteriores).

Ejemplos:
  TREE C:\
      Muestra todos los directorios de la unidad C:.
  TREE C:\DOS /F | MORE
      Lista C:\DOS con sus archivos, pantalla a pantalla.
  TREE /A > PRN
      Imprime el árbol con caracteres simples.

DOS 3 lista las rutas una debajo de otra en lugar de dibujar un árbol.

Vea también: DIR, CD, MD, RD, MORE
