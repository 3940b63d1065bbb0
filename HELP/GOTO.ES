GOTO - Salta a la línea de un archivo por lotes que lleva una etiqueta.

Sintaxis:
  GOTO etiqueta

  etiqueta     El nombre de la línea a la que se salta. En el archivo por
               lotes, esa línea lleva dos puntos y el nombre, p. ej. :FIN

Ejemplos:
  GOTO FIN
      Sigue con la línea que viene después de :FIN.
  IF ERRORLEVEL 1 GOTO ERROR
      Salta a :ERROR si el último programa terminó con un código de 1 o más.
  GOTO %1
      Salta a la etiqueta que nombra el primer parámetro.

En las etiquetas no se distinguen mayúsculas y minúsculas. Use etiquetas
de ocho caracteres como máximo: algunas versiones solo leen los ocho
primeros. Si la etiqueta no existe, el archivo por lotes termina con un
mensaje de error. Una línea de etiqueta nunca se ejecuta.

Vea también: IF, CALL, FOR, SHIFT, REM
