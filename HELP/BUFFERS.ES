BUFFERS - Fija cuántos búferes de disco reserva DOS.

Sintaxis:
  BUFFERS=n[,m]

  n            El número de búferes de disco, de 1 a 99; cada uno ocupa algo
               más de 512 bytes de memoria.
  m            El número de búferes secundarios, de lectura anticipada, de
               0 a 8 (DOS 4 y posteriores).

Ejemplos:
  BUFFERS=20
      Reserva 20 búferes de disco.
  BUFFERS=30,8
      Reserva 30 búferes y 8 más para leer por adelantado.

Un búfer guarda un sector leído o escrito hace poco, para no tener que ir
otra vez al disco. Sin BUFFERS, DOS elige un número según la memoria y
las unidades del ordenador. Los búferes de más gastan memoria
convencional; con DOS=HIGH, DOS los pone en la memoria alta si caben.
Con una caché de disco como SMARTDRV bastan de 10 a 20.

Vea también: CONFIG, FILES, SMARTDRV, DOS
