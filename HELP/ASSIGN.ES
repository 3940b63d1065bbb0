ASSIGN - Hace que una letra de unidad lleve a otra unidad.

Sintaxis:
  ASSIGN [x[:]=y[:] [...]]
  ASSIGN /STATUS

  x            La unidad que se redirige.
  y            La unidad a la que irán las peticiones para x.
  /STATUS      Muestra las asignaciones actuales.
  ASSIGN sin parámetros deshace todas las asignaciones.

Ejemplos:
  ASSIGN A=C B=C
      Lo que un programa pida a A: o a B: lo busca DOS en C:.
  ASSIGN
      Vuelve a dejar cada unidad en su sitio.

ASSIGN existe en DOS 5 y anteriores; no está en DOS 6, donde SUBST hace
lo mismo. Sirve para programas antiguos que solo usan A: o B:. No use
FORMAT, DISKCOPY, DISKCOMP, BACKUP ni RESTORE con unidades asignadas.

Vea también: SUBST, JOIN
