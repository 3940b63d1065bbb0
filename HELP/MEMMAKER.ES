MEMMAKER - Sube controladores y programas a la memoria superior por sí solo.

Sintaxis:
  MEMMAKER [/B] [/BATCH] [/SESSION] [/SWAP:unidad] [/T] [/UNDO] [/W:n,m]

  /B           Pantalla en blanco y negro.
  /BATCH       Trabaja sin hacer preguntas, con las respuestas por omisión.
  /SESSION     Solo para uso interno de MEMMAKER; no lo escriba usted.
  /SWAP:unidad Letra original del disco de arranque, si un compresor la cambió.
  /T           No busca una red Token Ring.
  /UNDO        Deja como estaban los archivos que cambió MEMMAKER.
  /W:n,m       n y m KB de memoria superior para los búferes de Windows.

Ejemplos:
  MEMMAKER
      Pregunta si quiere la configuración rápida o la personalizada.
  MEMMAKER /UNDO
      Vuelve a la configuración anterior si algo falla tras MEMMAKER.

MEMMAKER existe en DOS 6 y posteriores; necesita un 386 o posterior. Reinicia
el PC dos veces y añade /L y /S a DEVICEHIGH y LH en CONFIG.SYS y AUTOEXEC.BAT.

Vea también: EMM386, HIMEM, LH, DEVICE, MEM, CONFIG, DBLSPACE, DRVSPACE
