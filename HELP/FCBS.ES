FCBS - Fija cuántos bloques de control de archivo (FCB) pueden abrirse.

Sintaxis:
  FCBS=n

  n            Cuántos archivos pueden tener abiertos a la vez los programas
               que usan FCB, de 1 a 255; por omisión, 4.

Ejemplos:
  FCBS=8
      Permite ocho archivos abiertos por medio de FCB.
  FCBS=20
      Para un programa antiguo que abre muchos archivos a la vez.

FCBS existe en DOS 3 y posteriores. Los FCB son la forma de abrir archivos
de los programas escritos para DOS 1; los programas posteriores usan otra,
cuyo límite fija FILES. FCBS solo hace falta si un programa antiguo lo pide.
Antes de DOS 5 se escribía FCBS=n,m, donde m era el número de FCB que DOS no
debía cerrar por su cuenta.

Vea también: CONFIG, FILES
