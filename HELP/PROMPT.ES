PROMPT - Cambia el simbolo del sistema.

Sintaxis:
  PROMPT [texto]

  texto        Caracteres y codigos $ que forman el nuevo simbolo.
               PROMPT solo restablece el simbolo predeterminado. Codigos:
  $P  Unidad y directorio actuales      $D  Fecha actual
  $N  Unidad actual                     $T  Hora actual
  $V  Numero de version de DOS          $_  Salto de linea
  $H  Retroceso: borra el caracter anterior
  $E  Caracter de escape, para enviar codigos de control a ANSI.SYS
  $G  >       $L  <       $B  |       $Q  =       $$  $

Ejemplos:
  PROMPT $P$G          Muestra unidad y directorio, por ejemplo C:\DOS>
  PROMPT $T$_$P$G      Muestra la hora y, debajo, unidad y directorio.
  PROMPT               Restablece el simbolo predeterminado.

El simbolo se guarda en la variable de entorno PROMPT.

Vea tambien: SET, CD, VER, DATE, TIME
