LABEL - Pone nombre a un disco (su etiqueta de volumen), lo cambia o lo quita.

Sintaxis:
  LABEL [unidad:][etiqueta]

  unidad:      La unidad cuya etiqueta se cambia; si se omite, la actual.
  etiqueta     La nueva etiqueta, de 11 caracteres como máximo.

Ejemplos:
  LABEL A:COPIAS
      Pone la etiqueta COPIAS al disco de la unidad A:.
  LABEL
      Muestra la etiqueta de la unidad actual y pide una nueva.

Sin etiqueta, LABEL muestra la actual y pide otra; si pulsa Intro sin
escribir nada, pregunta si debe borrar la etiqueta actual.
Una etiqueta no puede contener * ? / \ | . , ; : + = [ ] ( ) & ^ < > ni ".
LABEL no funciona en unidades de red ni en unidades SUBST o JOIN.

Vea también: VOL, FORMAT, DIR
