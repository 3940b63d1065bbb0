DOS - Carga DOS en la memoria alta y enlaza la memoria superior.

Sintaxis:
  DOS=HIGH|LOW[,UMB|,NOUMB]

  HIGH         Carga gran parte de DOS en la memoria alta (los primeros
               64 KB de la extendida); necesita HIMEM.SYS.
  LOW          Deja DOS entero en la memoria convencional (por omisión).
  UMB          Pone los bloques de memoria superior a disposición de LH y
               DEVICEHIGH. Necesita un controlador como EMM386 con RAM o NOEMS.
  NOUMB        No los enlaza (por omisión).

Ejemplos:
  DOS=HIGH,UMB
      Sube DOS a la memoria alta y deja usar la memoria superior.
  DOS=HIGH
      Sube DOS a la memoria alta.

DOS= existe en DOS 5 y posteriores. La línea puede ir en cualquier lugar
de CONFIG.SYS, pero HIMEM.SYS, y para UMB también EMM386, deben cargarse
con DEVICE. También vale el orden inverso, p. ej. DOS=UMB,HIGH.

Vea también: CONFIG, HIMEM, EMM386, DEVICE, LH, MEM, LOADFIX
