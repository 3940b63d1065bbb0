SHIFT - Mueve cada parámetro de un archivo por lotes un lugar hacia abajo.

Sintaxis:
  SHIFT

  SHIFT no necesita parámetros. Después, %0 contiene lo que había en %1,
  %1 lo que había en %2, etc.; %9 recibe el décimo parámetro, si lo hay.

Ejemplos:
  :OTRO
  IF "%1"=="" GOTO FIN
  COPY %1 A:
  SHIFT
  GOTO OTRO
  :FIN
      Copia en A: uno a uno los archivos que se nombran como parámetros,
      aunque sean más de nueve: SHIFT trae el siguiente a %1 y GOTO
      vuelve a :OTRO hasta que no queda ninguno.

Así un archivo por lotes puede usar más de nueve parámetros. Un parámetro
que ha salido por el desplazamiento no se puede recuperar.

Vea también: CALL, FOR, IF, GOTO
