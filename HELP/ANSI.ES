ANSI - El controlador ANSI.SYS y sus secuencias de escape.

Sintaxis:
  DEVICE=[unidad:][ruta]ANSI.SYS [/X] [/K] [/R]

  /X           Trata aparte las teclas de cursor y de edición propias del
               teclado ampliado, sin confundirlas con las del teclado
               numérico (DOS 4 y posteriores).
  /K           No tiene en cuenta las teclas de más del teclado ampliado.
  /R           Ajusta el desplazamiento de las líneas para los programas
               lectores de pantalla (DOS 6 y posteriores).

Secuencias de escape (ESC es el carácter 27; en PROMPT se escribe $E):
  ESC[f;cH     Lleva el cursor a la fila f, columna c (1;1 es arriba a la
               izquierda).
  ESC[nA       Sube el cursor n filas; ESC[nB lo baja, ESC[nC lo mueve a
               la derecha y ESC[nD a la izquierda.
  ESC[s        Guarda la posición del cursor; ESC[u vuelve a ella.
  ESC[2J       Borra la pantalla y lleva el cursor arriba a la izquierda.
  ESC[K        Borra desde el cursor hasta el final de la línea.
  ESC[n;...m   Atributos: 0 normal, 1 intenso, 4 subrayado (solo monocromo),
               5 parpadeo, 7 inverso, 8 oculto; 30 a 37 color del texto,
               40 a 47 color del fondo. Colores: 0 negro, 1 rojo, 2 verde,
               3 amarillo, 4 azul, 5 magenta, 6 cian, 7 blanco.
  ESC[=nh      Pone el modo de pantalla n (3: texto de 80x25 en color);
               ESC[=7h hace que las líneas largas sigan en la siguiente y
               ESC[=7l que se corten en el margen.
  ESC[código;"texto"p
               Redefine una tecla: al pulsarla se escribe el texto. Las
               teclas de función llevan un 0 delante (F10 es 0;68).
  ESC[6n       Escribe en la entrada del teclado la posición del cursor.

Ejemplos:
  PROMPT $E[1;33;44m$P$G$E[0m
      Indicador en amarillo intenso sobre azul; lo que sigue, normal.
  PROMPT $E[0;68;"DIR";13p$P$G
      Hace que F10 escriba DIR y pulse Intro (13).

Las secuencias solo actúan sobre lo que se escribe a través de DOS, como
PROMPT, ECHO o TYPE de un archivo que las contenga; los programas que
escriben directamente en la pantalla no las usan. MODE CON LINES necesita
ANSI.SYS.

Vea también: PROMPT, MODE, ECHO, TYPE, DEVICE, CONFIG
