VOL - Muestra la etiqueta de volumen y el numero de serie de un disco.

Sintaxis:
  VOL [unidad:]

  unidad:      La unidad cuyo disco se muestra; si se omite, la actual.

Ejemplos:
  VOL                  Muestra la etiqueta del disco de la unidad actual.
  VOL A:               Muestra la etiqueta del disco de la unidad A.

El numero de serie se muestra desde DOS 4, en discos formateados por una
de esas versiones. Si un disco no tiene etiqueta, VOL indica que no la tiene.

Vea tambien: LABEL, DIR, FORMAT
