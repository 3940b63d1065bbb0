APPEND - Indica en qué directorios buscar archivos de datos.

Sintaxis:
  APPEND [[unidad:]ruta[;...]] [/X[:ON | :OFF]] [/PATH:ON | /PATH:OFF] [/E]
  APPEND ;

  ruta         Un directorio donde buscar los archivos; varios, con ;.
  /X           Busca ahí también los programas (por omisión, /X:OFF).
  /PATH:OFF    No busca si el nombre ya lleva unidad o ruta (ON, por omisión).
  /E           Guarda la lista en la variable APPEND (solo la primera vez).
  ;            APPEND ; vacía la lista. APPEND solo, la muestra.

Ejemplos:
  APPEND C:\DATOS;C:\TEXTOS
      Los programas encuentran los datos de esos directorios como si
      estuvieran en el directorio actual.
  APPEND ;
      Deja de buscar en otros directorios.

APPEND existe en DOS 3.3 y posteriores. Un programa puede guardar un
archivo hallado así en el directorio actual, y no donde lo encontró.

Vea también: PATH, SET, SUBST
