DEFRAG - Desfragmenta un disco: cada archivo vuelve a quedar en una pieza.

Sintaxis:
  DEFRAG [unidad:] [/F | /U] [/S[:]orden] [/B] [/SKIPHIGH]
         [/LCD | /BW | /G0] [/H]

  unidad:      La unidad que se optimiza; sin ella, DEFRAG pregunta cuál.
  /F           Completa: cada archivo en una pieza, el espacio libre al final.
  /U           Solo junta las piezas de cada archivo; puede dejar huecos.
  /S[:]orden   Ordena: N nombre, E extensión, D fecha, S tamaño; - invierte.
  /B           Reinicia el ordenador al terminar.
  /SKIPHIGH    No se carga en la memoria superior.
  /LCD /BW /G0 Pantalla de cristal líquido; blanco y negro; sin gráficos.
  /H           Mueve también los archivos ocultos.

Ejemplo:
  DEFRAG C: /F /S:D-
      Optimiza C: del todo; ordena los archivos por fecha, los nuevos antes.

DEFRAG existe en DOS 6 y posteriores. No lo use con Windows en marcha, y
revise antes el disco con CHKDSK /F o SCANDISK.

Vea también: CHKDSK, SCANDISK, FASTOPEN
