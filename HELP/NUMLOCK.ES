NUMLOCK - Decide si Bloq Num queda activado o desactivado al arrancar.

Sintaxis:
  NUMLOCK=ON|OFF

  ON           Activa Bloq Num: el teclado numérico escribe cifras.
  OFF          Lo desactiva: el teclado numérico mueve el cursor.

Ejemplos:
  NUMLOCK=OFF
      Deja el teclado numérico como teclas de movimiento del cursor.
  NUMLOCK=ON
      Deja el teclado numérico listo para escribir cifras.

NUMLOCK existe en DOS 6 y posteriores. Sin él, Bloq Num queda como lo
deja el ordenador al encenderse. Puede ir también en el bloque [MENU] de
un menú de arranque.

Vea también: CONFIG, SWITCHES, KEYB
