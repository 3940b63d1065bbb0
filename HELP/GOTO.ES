GOTO - Continua en una linea con etiqueta de un archivo por lotes.

Sintaxis:
  GOTO etiqueta

  etiqueta  El nombre de la linea a la que se salta. En el archivo por
            lotes esa linea contiene dos puntos y el nombre, p. ej. :END

Ejemplos:
  GOTO END
    Continua con la linea que sigue a :END.
  IF ERRORLEVEL 1 GOTO FAILED
    Salta a :FAILED cuando el ultimo programa ha indicado un error.
  GOTO %1
    Salta a la etiqueta que nombra el primer parametro.

Las mayusculas y minusculas son iguales en las etiquetas. Use etiquetas
de ocho caracteres como maximo: algunas versiones solo leen los ocho
primeros. Si no se encuentra la etiqueta, el archivo por lotes termina
con un mensaje de error. Una linea de etiqueta nunca se ejecuta.

Vea tambien: IF, CALL, FOR, SHIFT, REM
