MEM - Muestra la cantidad de memoria usada y libre.

Sintaxis:
  MEM [/C] [/D] [/F] [/M modulo]

  /C           Lista los programas en memoria convencional y superior con
               su tamano (/CLASSIFY; desde DOS 5).
  /D           Lista programas, controladores y otros detalles (/DEBUG).
  /F           Lista las zonas libres de la memoria (/FREE; DOS 6).
  /M modulo    Muestra como usa un programa la memoria (/MODULE; DOS 6).

Ejemplos:
  MEM                    Muestra memoria convencional, extendida y expandida.
  MEM /C | MORE          Lista los programas en memoria pantalla a pantalla.
  MEM /M COMMAND         Muestra la memoria que usa COMMAND.COM (DOS 6).

MEM existe desde DOS 4; sus modificadores varian segun la version. Los
nombres entre parentesis son las formas largas. DOS 4 y 5 tienen tambien
/PROGRAM (/P), que lista los programas cargados en memoria.

Vea tambien: CHKDSK, MORE
