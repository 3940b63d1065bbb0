KEYB - Carga la distribución del teclado de un país.

Sintaxis:
  KEYB [xx[,[yyy][,[unidad:][ruta]nombre_archivo]]] [/E] [/ID:nnn]

  xx           El código del teclado: SP España, LA Latinoamérica, US, UK,
               GR, FR, IT, SG, SF, BE, NL, SU, NO, DK, PO, SV, CF...
  yyy          La página de códigos del teclado, p. ej. 437 u 850.
  nombre_archivo
               El archivo de distribuciones; por omisión, KEYBOARD.SYS.
  /E           Indica que hay un teclado ampliado en un ordenador 8086.
  /ID:nnn      El teclado, si hay varios: FR 120/189, IT 141/142, UK 166/168.

Ejemplos:
  KEYB SP,,C:\DOS\KEYBOARD.SYS
      Carga el teclado español.
  INSTALL=C:\DOS\KEYB.COM LA,850,C:\DOS\KEYBOARD.SYS
      En CONFIG.SYS: teclado latinoamericano con la página de códigos 850.

KEYB existe en DOS 3.3 y posteriores y queda residente. Sin parámetros dice
qué teclado usa. Ctrl+Alt+F1 pasa al de EE. UU.; Ctrl+Alt+F2, al de KEYB.

Vea también: CHCP, COUNTRY, MODE, NLSFUNC, INSTALL
