REM - Marca una linea como comentario en un archivo por lotes o CONFIG.SYS.

Sintaxis:
  REM [comentario]

  comentario  Cualquier texto. No se ejecuta; con ECHO ON la linea se
              muestra tal cual.

Ejemplos:
  REM BACKUP.BAT 1.2 (1994)
    Un comentario, que solo se muestra con la presentacion activada.
  @REM BACKUP.BAT 1.2 (1994)
    El mismo comentario, que nunca se muestra.
  REM DEVICE=C:\DOS\ANSI.SYS
    En CONFIG.SYS: desactiva una linea sin borrarla (DOS 4 y
    posteriores).

Evite los signos < > | en un comentario; algunas versiones los siguen
leyendo como redireccion. Una linea que empieza con dos puntos es una
etiqueta y tampoco se ejecuta.

Vea tambien: ECHO, GOTO, PAUSE
