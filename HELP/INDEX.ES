AYUDA - INDICE

Escriba HELP y el nombre de un tema para leer sobre el, por ejemplo
HELP COPY.

Comandos del interprete de comandos (COMMAND.COM):

  BREAK     Establece o muestra con que frecuencia DOS comprueba Ctrl+C
  CALL      Llama a un archivo por lotes desde otro y luego continua
  CD        Muestra o cambia el directorio actual
  CHDIR     Otro nombre de CD
  CLS       Borra la pantalla
  COPY      Copia uno o mas archivos a otro lugar
  DATE      Muestra o establece la fecha del sistema
  DEL       Elimina uno o mas archivos
  DIR       Muestra la lista de archivos y subdirectorios de un directorio
  ECHO      Muestra un mensaje o activa/desactiva la presentacion de comandos
  ERASE     Otro nombre de DEL
  EXIT      Sale de un segundo interprete de comandos y vuelve a quien lo llamo
  FOR       Ejecuta un comando para cada archivo o palabra de un conjunto
  GOTO      Continua en una linea con etiqueta de un archivo por lotes
  IF        Ejecuta un comando solo cuando una condicion es verdadera
  MD        Crea un directorio
  MKDIR     Otro nombre de MD
  PATH      Establece o muestra la ruta de busqueda de programas
  PAUSE     Detiene un archivo por lotes hasta que se pulse una tecla
  PROMPT    Cambia el simbolo del sistema
  RD        Elimina un directorio vacio
  REM       Marca una linea como comentario en archivo por lotes o CONFIG.SYS
  REN       Cambia el nombre de uno o mas archivos
  RENAME    Otro nombre de REN
  RMDIR     Otro nombre de RD
  SET       Muestra, establece o elimina variables de entorno
  SHIFT     Desplaza un lugar los parametros de un archivo por lotes
  TIME      Muestra o establece la hora del sistema
  TYPE      Muestra el contenido de un archivo de texto
  VER       Muestra el numero de version de DOS
  VERIFY    Activa o desactiva la comprobacion de los datos escritos
  VOL       Muestra la etiqueta de volumen y el numero de serie de un disco

Comandos externos (archivos de programa de DOS):

  ATTRIB    Muestra o cambia los atributos de archivos
  CHKDSK    Comprueba un disco y muestra un informe de estado
  FIND      Busca una cadena de texto en archivos
  FORMAT    Prepara un disco para usarlo con DOS
  LABEL     Crea, cambia o elimina la etiqueta de volumen de un disco
  MEM       Muestra la cantidad de memoria usada y libre
  MORE      Muestra una salida pantalla a pantalla
  SORT      Lee lineas de texto, las ordena y las escribe en la salida
  SYS       Copia los archivos del sistema a un disco para que inicie DOS
  TREE      Muestra la estructura de directorios de una unidad o ruta
  XCOPY     Copia archivos junto con sus subdirectorios

HELP mismo:

  HELP      Como funciona HELP: ajustes, codigos de salida, idiomas

HELP sin tema muestra este indice. HELP /? muestra un breve resumen.
Un tema puede escribirse en mayusculas o minusculas. Un tema que contiene
una barra invertida es la ruta del archivo que se muestra, por ejemplo
HELP C:\DOCS\NOTES.TXT.
