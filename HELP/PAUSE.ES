PAUSE - Detiene un archivo por lotes hasta que se pulse una tecla.

Sintaxis:
  PAUSE

  PAUSE no necesita parametros. Muestra un mensaje que pide pulsar una
  tecla, y espera.

Ejemplos:
  PAUSE
    Espera una tecla antes de que el archivo por lotes continue.
  PAUSE > NUL
    Espera una tecla sin mostrar el mensaje.

Ponga una linea ECHO antes de PAUSE para indicar que hay que hacer
antes, p. ej. insertar un disquete. Si se pulsa Ctrl+C o Ctrl+Inter en
lugar de una tecla, se ofrece terminar el archivo por lotes.

Vea tambien: ECHO, REM, BREAK, CALL
