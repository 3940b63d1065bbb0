TREE - Muestra la estructura de directorios de una unidad o ruta.

Sintaxis:
  TREE [unidad:][ruta] [/F] [/A]

  [unidad:][ruta]
               La unidad o el directorio cuya estructura se muestra.
  /F           Lista tambien los archivos de cada directorio.
  /A           Dibuja el arbol con caracteres ASCII simples en lugar de
               caracteres graficos (desde DOS 4).

Ejemplos:
  TREE C:\               Muestra todos los directorios de la unidad C:.
  TREE C:\DOS /F | MORE  Lista C:\DOS y sus archivos pantalla a pantalla.
  TREE /A > PRN          Imprime el arbol con caracteres simples.

DOS 3 lista las rutas una debajo de otra en lugar de dibujar un arbol.

Vea tambien: DIR, CD, MD, RD, MORE
