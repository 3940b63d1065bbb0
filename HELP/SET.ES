SET - Muestra las variables de entorno, les da un valor o las borra.

Sintaxis:
  SET [variable=[cadena]]

  variable     El nombre de la variable; DOS lo pasa a mayúsculas.
  cadena       El texto que recibe la variable; si se omite, la variable
               se borra.
  SET sin parámetros muestra todas las variables de entorno y sus valores.

Ejemplos:
  SET TEMP=C:\TEMP
      Da a TEMP el valor C:\TEMP; SET TEMP= vuelve a borrarla.

No ponga espacios junto al signo igual: pasarían a formar parte del
nombre o del valor. En un archivo por lotes, %variable% se sustituye por
su valor; en la línea de comandos de COMMAND.COM, no. Si el entorno se
llena, amplíelo con el modificador /E del intérprete, p. ej. en CONFIG.SYS:
SHELL=C:\DOS\COMMAND.COM C:\DOS\ /E:1024 /P (DOS 3.2 y posteriores).
DOS 6 y posteriores admiten también SET en CONFIG.SYS, antes de todo programa.

Vea también: PATH, PROMPT, ECHO, IF
