IF - Ejecuta un comando solo cuando una condicion es verdadera.

Sintaxis:
  IF [NOT] ERRORLEVEL numero comando
  IF [NOT] cadena1==cadena2 comando
  IF [NOT] EXIST nombre_archivo comando

  NOT                    Ejecuta el comando solo si la condicion es falsa.
  ERRORLEVEL numero      Verdadero si el ultimo programa termino con un
                         codigo de salida igual a numero o mayor.
  cadena1==cadena2       Verdadero si las dos cadenas son exactamente
                         iguales; mayusculas y minusculas son distintas.
  EXIST nombre_archivo   Verdadero si el archivo existe; se permiten
                         unidad, ruta y los comodines * y ?.
  comando                El comando que se ejecuta si la condicion es
                         verdadera.

Ejemplos:
  IF ERRORLEVEL 1 GOTO FAILED
    Salta a :FAILED si el codigo de salida es 1 o mayor.
  IF "%1"=="" GOTO NOPARAM
    Las comillas mantienen valida la prueba cuando %1 esta vacio.
  IF NOT EXIST %1 GOTO NOFILE
    Salta a :NOFILE si el archivo que nombra %1 no existe.

Como ERRORLEVEL n tambien es verdadero para todo codigo mayor, pruebe
primero el numero mas alto. IF ERRORLEVEL 2 IF NOT ERRORLEVEL 3 solo es
verdadero para el codigo 2.
Los programas fijan el codigo de salida; la mayoria de los comandos
internos no lo cambian.
Las cadenas no pueden contener espacios.
Para probar un directorio, la mayoria de las versiones aceptan su nombre
seguido de \NUL, p. ej. IF EXIST C:\DOS\NUL.

Vea tambien: GOTO, FOR, CALL, SHIFT, ECHO
