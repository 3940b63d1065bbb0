INDICE DE LA AYUDA

Escriba HELP y el nombre de un tema para leer sobre él, por ejemplo
HELP COPY.

Comandos del intérprete de comandos (COMMAND.COM):

  BREAK     Decide con qué frecuencia mira DOS si se ha pulsado Ctrl+C
  CALL      Ejecuta otro archivo por lotes y luego sigue con el que lo llamó
  CD        Indica el directorio de trabajo de una unidad o pasa a otro
  CHDIR     Otro nombre de CD
  CLS       Deja la pantalla en blanco y el cursor arriba a la izquierda
  COPY      Duplica archivos en otro disco o directorio, o los junta en uno
  DATE      Muestra la fecha que lleva el ordenador o le pone otra
  DEL       Borra del disco los archivos que se le indican
  DIR       Enumera lo que contiene un directorio: archivos y subdirectorios
  ECHO      Escribe un mensaje en la pantalla, o decide si se ven los comandos
  ERASE     Otro nombre de DEL
  EXIT      Cierra un intérprete secundario y vuelve a quien lo abrió
  FOR       Repite un comando para cada archivo o palabra de una lista
  GOTO      Salta a la línea de un archivo por lotes que lleva una etiqueta
  IF        Ejecuta un comando solo si se cumple una condición
  MD        Añade un directorio nuevo al disco
  MKDIR     Otro nombre de MD
  PATH      Indica en qué directorios buscar programas, o muestra la lista
  PAUSE     Espera una tecla antes de seguir con el archivo por lotes
  PROMPT    Cambia lo que DOS escribe cuando espera un comando
  RD        Quita del disco un directorio que ya está vacío
  REM       Marca como comentario una línea de archivo por lotes o CONFIG.SYS
  REN       Da un nombre nuevo a archivos, sin moverlos de su sitio
  RENAME    Otro nombre de REN
  RMDIR     Otro nombre de RD
  SET       Muestra las variables de entorno, les da un valor o las borra
  SHIFT     Mueve cada parámetro de un archivo por lotes un lugar hacia abajo
  TIME      Muestra la hora que lleva el ordenador o le pone otra
  TYPE      Escribe en la pantalla un archivo de texto tal como está
  VER       Indica qué versión de DOS está en marcha
  VERIFY    Decide si DOS comprueba lo que escribe en los discos
  VOL       Dice la etiqueta y el número de serie del disco de una unidad

Comandos externos (archivos de programa de DOS):

  ATTRIB    Muestra o modifica los atributos que DOS guarda con cada archivo
  CHKDSK    Revisa la estructura de archivos de un disco e informa de su estado
  FIND      Busca un texto en archivos y muestra las líneas que lo contienen
  FORMAT    Prepara un disquete, o un disco duro ya particionado con FDISK
  LABEL     Da a un disco una etiqueta de volumen nueva, o se la quita
  MEM       Informa de cuánta memoria está ocupada y cuánta queda libre
  MORE      Muestra un texto largo por partes, parando tras cada pantalla
  SORT      Pone en orden las líneas de un texto y las escribe
  SYS       Pasa a un disco los archivos de sistema para que arranque DOS
  TREE      Dibuja el árbol de directorios de una unidad o de una ruta
  XCOPY     Copia directorios enteros, con sus archivos y subdirectorios

El propio HELP:

  HELP      Cómo funciona HELP: preparación, ajustes, códigos e idiomas

HELP sin tema muestra este índice; HELP /? muestra un breve resumen de su
uso. Un tema puede escribirse en mayúsculas o minúsculas. Un tema que
contiene una barra invertida se toma como la ruta del archivo que se
muestra, por ejemplo HELP C:\DOCS\NOTAS.TXT.
