STACKS - Reserva pilas para atender las interrupciones del hardware.

Sintaxis:
  STACKS=n,s

  n            El número de pilas, de 8 a 64, o 0.
  s            El tamaño de cada pila en bytes, de 32 a 512, o 0.

Ejemplos:
  STACKS=9,256
      Reserva nueve pilas de 256 bytes cada una.
  STACKS=0,0
      No reserva pilas: ahorra memoria si ningún programa las necesita.

STACKS existe en DOS 3.2 y posteriores. Por omisión vale 9,128 en los
ordenadores de tipo AT y posteriores, y 0,0 en los PC y XT. Si DOS se
detiene con un mensaje de desbordamiento de la pila interna, aumente los
valores.

Vea también: CONFIG, BUFFERS, FILES, MEM
