CLS - Borra la pantalla.

Sintaxis:
  CLS

  CLS no tiene parametros ni modificadores. Despues, el simbolo del sistema
  y el cursor quedan en la esquina superior izquierda de la pantalla.

Ejemplos:
  CLS                  Borra la pantalla.
  @CLS                 En un archivo por lotes: borra la pantalla sin
                       mostrar la propia linea de comandos (DOS 3.3 y
                       posteriores).

Vea tambien: ECHO, PROMPT, TYPE, MORE
