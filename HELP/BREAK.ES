BREAK - Decide con qué frecuencia mira DOS si se ha pulsado Ctrl+C.

Sintaxis:
  BREAK [ON | OFF]

  ON           DOS busca Ctrl+C o Ctrl+Inter en cada llamada que recibe,
               p. ej. mientras un programa lee o escribe en un disco, y así
               el programa se puede detener antes.
  OFF          Solo lo busca mientras lee el teclado o escribe en la
               pantalla, la impresora o un puerto serie (el valor inicial).
  BREAK sin parámetros indica si BREAK está en ON o en OFF.

Ejemplos:
  BREAK
      Muestra el estado actual de BREAK.
  BREAK ON
      Permite interrumpir con Ctrl+C un trabajo largo en disco.

La línea BREAK=ON de CONFIG.SYS lo activa al arrancar DOS.

Vea también: VERIFY, PAUSE, EXIT
