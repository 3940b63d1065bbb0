MEM - Informa de cuánta memoria está ocupada y cuánta queda libre.

Sintaxis:
  MEM [/C] [/D] [/F] [/M módulo] [/P]

  /C           Lista los programas cargados en memoria convencional y
               superior, con su tamaño (/CLASSIFY; DOS 5 y posteriores).
  /D           Lista programas, controladores y otros detalles (/DEBUG).
  /F           Lista las zonas de memoria libre (/FREE; DOS 6 y posteriores).
  /M módulo    Cómo usa la memoria un programa (/MODULE; DOS 6 y posteriores).
  /P           Se detiene tras cada pantalla (/PAGE; DOS 6 y posteriores).

Ejemplos:
  MEM
      Muestra la memoria convencional, extendida y expandida.
  MEM /C | MORE
      Lista los programas en memoria pantalla a pantalla.

MEM existe en DOS 4 y posteriores; entre paréntesis va la forma larga de
cada modificador. En DOS 4 y 5, /P es /PROGRAM: lista los programas
cargados en memoria.

Vea también: CHKDSK, MORE
