IF - Ejecuta un comando solo si se cumple una condición.

Sintaxis:
  IF [NOT] ERRORLEVEL número comando
  IF [NOT] cadena1==cadena2 comando
  IF [NOT] EXIST nombre_archivo comando

  NOT          Ejecuta el comando solo si la condición no se cumple.
  ERRORLEVEL número
               Se cumple si el último programa terminó con un código de
               salida igual a número o mayor.
  cadena1==cadena2
               Se cumple si las dos cadenas son exactamente iguales;
               mayúsculas y minúsculas cuentan como distintas.
  EXIST nombre_archivo
               Se cumple si el archivo existe; admite unidad, ruta y los
               comodines * y ?.
  comando      El comando que se ejecuta si la condición se cumple.

Ejemplos:
  IF ERRORLEVEL 1 GOTO ERROR
      Salta a :ERROR si el código de salida es 1 o mayor.
  IF "%1"=="" GOTO SINPARAM
      Salta a :SINPARAM si no se dio ningún parámetro. Las comillas evitan
      un error de sintaxis cuando %1 está vacío.
  IF NOT EXIST %1 GOTO NOARCH
      Salta a :NOARCH si no existe el archivo que nombra %1.

Como ERRORLEVEL n se cumple también con cualquier código mayor, pruebe
primero el número más alto. IF ERRORLEVEL 2 IF NOT ERRORLEVEL 3 solo se
cumple con el código 2.
Los programas fijan el código de salida; la mayoría de los comandos
internos lo dejan como estaba.
Las cadenas no pueden contener espacios, comas, puntos y coma ni signos
de igual.
Para saber si existe un directorio, la mayoría de las versiones aceptan
su nombre seguido de \NUL, p. ej. IF EXIST C:\DOS\NUL.

Vea también: GOTO, FOR, CALL, SHIFT, ECHO
