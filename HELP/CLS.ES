CLS - Deja la pantalla en blanco y el cursor arriba a la izquierda.

Sintaxis:
  CLS

  CLS no tiene parámetros ni modificadores. Después, el símbolo del sistema
  y el cursor quedan en la esquina superior izquierda de la pantalla.

Ejemplos:
  CLS
      Borra todo lo que hay en la pantalla.
  @CLS
      En un archivo por lotes: borra la pantalla sin mostrar antes esta
      misma línea (DOS 3.3 y posteriores).

Vea también: ECHO, PROMPT, TYPE, MORE
