EXPAND - Descomprime archivos de los discos de instalación de DOS.

Sintaxis:
  EXPAND [unidad:][ruta]nombre_archivo [...] destino

  nombre_archivo
               Un archivo comprimido de los discos de DOS; la última letra
               de su extensión es un _ (MEM.EX_ es MEM.EXE comprimido).
  destino      El nombre del archivo descomprimido, o el directorio donde
               se deja; con varios archivos, un directorio.

Ejemplos:
  EXPAND A:\MEM.EX_ C:\DOS\MEM.EXE
      Descomprime MEM.EXE del disquete en C:\DOS.
  EXPAND
      Pide el nombre del archivo comprimido y el del destino.

EXPAND existe en DOS 5 y posteriores. Sirve para recuperar un archivo de
DOS borrado o dañado sin volver a instalar todo el sistema. Dé al destino
el nombre verdadero del archivo, con su última letra.

Vea también: COPY, XCOPY
