VOL - Dice cómo se llama el disco de una unidad y cuál es su número de serie.

Sintaxis:
  VOL [unidad:]

  unidad:      La unidad cuyo disco se consulta; si se omite, la actual.

Ejemplos:
  VOL
      Muestra la etiqueta del disco de la unidad actual.
  VOL A:
      Muestra la etiqueta del disco de la unidad A.

El número de serie aparece en DOS 4 y posteriores, en discos formateados
por una de esas versiones. Si el disco no tiene etiqueta, VOL lo indica.

Vea también: LABEL, DIR, FORMAT
