REM - Marca como comentario una línea de un archivo por lotes o de CONFIG.SYS.

Sintaxis:
  REM [comentario]

  comentario   Cualquier texto. No se ejecuta; con ECHO ON, la línea se
               muestra tal cual.

Ejemplos:
  REM COPIAS.BAT 1.2 (1994)
      Un comentario, que solo se ve con el eco activado.
  @REM COPIAS.BAT 1.2 (1994)
      El mismo comentario, que no se ve nunca.
  REM DEVICE=C:\DOS\ANSI.SYS
      En CONFIG.SYS (DOS 4 y posteriores): desactiva una línea sin borrarla.

Evite los signos < > | en un comentario: algunas versiones los siguen
tomando como redirección. Una línea que empieza por dos puntos es una
etiqueta y tampoco se ejecuta.

Vea también: ECHO, GOTO, PAUSE
