PATH - Establece o muestra la ruta de busqueda de programas.

Sintaxis:
  PATH [[unidad:]ruta[;...]]
  PATH ;

  unidad:ruta  Un directorio en el que se buscan programas. Varios
               directorios se separan con punto y coma.
  ;            Solo, borra la ruta de busqueda: entonces solo se busca en
               el directorio actual.
  PATH solo muestra la ruta de busqueda actual.

Ejemplos:
  PATH C:\DOS;C:\UTIL  Busca en C:\DOS y despues en C:\UTIL.
  PATH ;               Borra la ruta de busqueda.
  PATH                 Muestra la ruta de busqueda.

DOS busca los archivos .COM, .EXE o .BAT primero en el directorio actual
y despues en cada directorio de la ruta, en el orden indicado. La ruta se
guarda en la variable de entorno PATH y suele establecerse en AUTOEXEC.BAT.

Vea tambien: SET, PROMPT, CD
