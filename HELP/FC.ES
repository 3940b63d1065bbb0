FC - Compara dos archivos y muestra en qué se diferencian.

Sintaxis:
  FC [/A] [/C] [/L] [/LBn] [/N] [/T] [/W] [/nnnn] archivo1 archivo2
  FC /B archivo1 archivo2

  /A           De cada diferencia, muestra solo la primera y la última línea.
  /B /L        Compara byte a byte, como binarios; o línea a línea, como texto.
  /C /N        Sin distinguir mayúsculas de minúsculas; con números de línea.
  /LBn         Líneas que caben en el búfer de comparación (100 por omisión).
  /T /W        No expande tabulaciones; cuenta cada grupo de blancos como uno.
  /nnnn        Cuántas líneas iguales cierran una diferencia (2 por omisión).

Ejemplos:
  FC /N CARTA.TXT CARTA.BAK
      Muestra, con sus números, las líneas en que difieren los textos.
  FC /B PROG.EXE PROG.OLD
      Muestra la posición y los dos valores de cada byte distinto.

FC existe en DOS 2 y posteriores, aunque no en todas las versiones. Sin
/B ni /L, trata como binarios los .EXE, .COM, .SYS, .OBJ, .LIB y .BIN.

Vea también: COMP, DISKCOMP
