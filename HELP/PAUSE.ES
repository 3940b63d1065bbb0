PAUSE - Espera una tecla antes de seguir con el archivo por lotes.

Sintaxis:
  PAUSE

  PAUSE no necesita parámetros. Escribe un mensaje que pide pulsar una
  tecla y espera.

Ejemplos:
  PAUSE
      Espera una tecla antes de que el archivo por lotes continúe.
  PAUSE > NUL
      Espera una tecla sin escribir el mensaje.

Ponga antes de PAUSE una línea ECHO que diga qué hay que hacer, p. ej.
insertar un disquete. Si en lugar de una tecla se pulsa Ctrl+C o
Ctrl+Inter, DOS pregunta si debe terminar el archivo por lotes.

Vea también: ECHO, REM, BREAK, CALL
