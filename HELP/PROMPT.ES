PROMPT - Cambia lo que DOS escribe cuando espera un comando.

Sintaxis:
  PROMPT [texto]

  texto        Caracteres y códigos $ del nuevo símbolo del sistema; sin
               texto, vuelve el símbolo predeterminado. Los códigos:
  $P  Unidad y directorio actuales      $D  Fecha actual
  $N  Unidad actual                     $T  Hora actual
  $V  Número de versión de DOS          $_  Salto de línea
  $H  Retroceso: borra el carácter anterior
  $E  Carácter de escape, para enviar secuencias de control a ANSI.SYS
  $G  >       $L  <       $B  |       $Q  =       $$  $

Ejemplos:
  PROMPT $P$G
      Muestra la unidad y el directorio, p. ej. C:\DOS>
  PROMPT $T$_$P$G
      Muestra la hora y, en la línea siguiente, unidad y directorio.

El símbolo se guarda en la variable de entorno PROMPT.

Vea también: SET, CD, VER, DATE, TIME, ANSI
