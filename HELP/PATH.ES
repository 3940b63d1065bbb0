PATH - Indica a DOS en qué directorios buscar programas, o muestra la lista.

Sintaxis:
  PATH [[unidad:]ruta[;...]]
  PATH ;

  unidad:ruta  Un directorio en el que se buscan programas; varios
               directorios se separan con punto y coma.
  ;            Sin más, borra la ruta: se busca solo en el directorio actual.
  PATH sin parámetros muestra la ruta de búsqueda actual.

Ejemplos:
  PATH C:\DOS;C:\UTIL
      Busca en C:\DOS y después en C:\UTIL.
  PATH ;
      Borra la ruta de búsqueda.

DOS busca un programa primero en el directorio actual y luego en los de la
ruta, por orden; en cada uno prueba .COM, luego .EXE y por último .BAT.
Como toda línea de comandos, PATH no pasa de 127 caracteres. La ruta se
guarda en la variable de entorno PATH, que suele fijarse en AUTOEXEC.BAT.

Vea también: SET, PROMPT, CD
