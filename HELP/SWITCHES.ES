SWITCHES - Opciones especiales del arranque: teclado, F5 y F8.

Sintaxis:
  SWITCHES=[/K] [/F] [/N] [/W]

  /K           Trata un teclado ampliado como uno normal, para los
               programas que no entienden sus teclas de más.
  /F           Suprime la pausa de dos segundos del mensaje de inicio
               (DOS 6 y posteriores).
  /N           Desactiva F5 y F8 al arrancar (DOS 6 y posteriores).
  /W           Indica que WINA20.386, que necesita Windows 3.0 en modo
               mejorado, no está en el directorio raíz (DOS 5 y 6.0).

Ejemplos:
  SWITCHES=/N /F
      Arranca sin la pausa y sin que funcionen F5 ni F8.
  SWITCHES=/K
      Hace que el teclado ampliado se comporte como uno normal.

SWITCHES existe en DOS 4 y posteriores. Si usa /K y carga ANSI.SYS, dé
también a ANSI.SYS el modificador /K.

Vea también: CONFIG, ANSI, KEYB, NUMLOCK, AUTOEXEC
