BREAK - Establece o muestra con que frecuencia DOS comprueba Ctrl+C.

Sintaxis:
  BREAK [ON | OFF]

  ON    Comprueba Ctrl+C o Ctrl+Inter en cada llamada a DOS, p. ej.
        mientras un programa lee o escribe en un disco, para poder
        detenerlo antes.
  OFF   Comprueba solo mientras DOS lee el teclado o escribe en la
        pantalla, la impresora o un puerto serie (el ajuste habitual).

Ejemplos:
  BREAK
    Muestra si BREAK esta activado o no.
  BREAK ON
    Permite detener con Ctrl+C un trabajo largo en disco.

BREAK=ON en CONFIG.SYS lo activa al iniciar DOS.

Vea tambien: VERIFY, PAUSE, EXIT
