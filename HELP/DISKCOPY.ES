DISKCOPY - Copia un disquete entero en otro del mismo formato.

Sintaxis:
  DISKCOPY [unidad1: [unidad2:]] [/1] [/V] [/M]

  unidad1:     La unidad del disquete de origen.
  unidad2:     La del destino; si es la misma, pide que cambie los disquetes.
  /1           Copia solo la primera cara.
  /V           Comprueba que la copia es correcta (DOS 5 y posteriores).
  /M           Solo usa la memoria, sin imagen en el disco duro (DOS 6.2).

Ejemplos:
  DISKCOPY A: B:
      Copia el disquete de A: en el de B:.
  DISKCOPY A: A:
      Copia con una sola unidad; pide el de origen y el de destino por turno.

DISKCOPY copia todas las pistas: borra lo que tuviera el destino y lo
formatea si hace falta. No vale para discos duros ni unidades de red,
SUBST, JOIN o ASSIGN. Códigos de salida: 0 bien, 1 error de lectura o
escritura no grave, 2 Ctrl+C, 3 error grave, 4 error al empezar.

Vea también: DISKCOMP, COPY, XCOPY, FORMAT
