DISKCOMP - Compara dos disquetes pista a pista.

Sintaxis:
  DISKCOMP [unidad1: [unidad2:]] [/1] [/8]

  unidad1:     La unidad del primer disquete.
  unidad2:     La del segundo; si es la misma, pide que cambie los disquetes.
  /1           Compara solo la primera cara.
  /8           Compara solo los 8 primeros sectores de cada pista.

Ejemplos:
  DISKCOMP A: B:
      Compara el disquete de A: con el de B:.
  DISKCOMP A: A:
      Compara dos disquetes con una sola unidad, cambiándolos por turno.

Los dos disquetes deben ser del mismo tipo y capacidad. Dos disquetes con
los mismos archivos, copiados con COPY o XCOPY, suelen salir distintos:
solo DISKCOPY hace copias idénticas pista a pista. No sirve para discos
duros ni para unidades de red, SUBST, JOIN o ASSIGN. Códigos de salida:
0 iguales, 1 distintos, 2 Ctrl+C, 3 error grave, 4 error al empezar.

Vea también: DISKCOPY, COMP, FC
