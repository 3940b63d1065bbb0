SET - Muestra, establece o elimina variables de entorno.

Sintaxis:
  SET [variable=[cadena]]

  variable     El nombre de la variable de entorno; DOS lo pasa a
               mayusculas.
  cadena       El texto que recibe la variable. Si se omite, la
               variable se elimina.
  SET solo muestra todas las variables de entorno con sus valores.

Ejemplos:
  SET TEMP=C:\TEMP     Da a TEMP el valor C:\TEMP.
  SET TEMP=            Elimina la variable TEMP.
  SET                  Muestra todas las variables.

No ponga espacios alrededor del signo igual; pueden pasar a formar parte
del nombre o del valor. Un archivo por lotes usa el valor de una variable
como %variable%. Si el entorno esta lleno, amplielo con el modificador /E
de COMMAND.COM.

Vea tambien: PATH, PROMPT, ECHO, IF
