LASTDRIV - LASTDRIVE fija la última letra de unidad que admite DOS.

Sintaxis:
  LASTDRIVE=letra

  letra        Una letra de la A a la Z: la última unidad que DOS conoce.

Ejemplos:
  LASTDRIVE=Z
      Deja libres todas las letras, p. ej. para unidades de red.
  LASTDRIVE=M
      Admite unidades hasta la M, para usar SUBST con varias letras.

LASTDRIVE existe en DOS 3 y posteriores. Sin él, la última letra es la E,
o la de la última unidad que haya si va más allá. Una letra anterior a
las unidades que ya existen no se tiene en cuenta. Cada letra ocupa algo
de memoria, así que no conviene pedir más de las que se usan. SUBST y las
unidades de red solo pueden usar letras hasta la de LASTDRIVE.

Vea también: CONFIG, SUBST, MSCDEX
