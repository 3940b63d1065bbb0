INDICE DE LA AYUDA

Escriba HELP y el nombre de un tema para leer sobre él, por ejemplo
HELP COPY.

Comandos del intérprete de comandos (COMMAND.COM):

  BREAK     Decide con qué frecuencia mira DOS si se ha pulsado Ctrl+C
  CD        Indica el directorio de trabajo de una unidad o pasa a otro
  CHCP      Muestra o cambia la página de códigos que usa DOS
  CHDIR     Otro nombre de CD
  CLS       Deja la pantalla en blanco y el cursor arriba a la izquierda
  COMMAND   Inicia un intérprete de comandos nuevo, o ejecuta un comando en él
  COPY      Duplica archivos en otro disco o directorio, o los junta en uno
  CTTY      Pasa el control del ordenador a otro dispositivo, p. ej. COM1
  DATE      Muestra la fecha que lleva el ordenador o le pone otra
  DEL       Borra del disco los archivos que se le indican
  DIR       Enumera lo que contiene un directorio: archivos y subdirectorios
  ERASE     Otro nombre de DEL
  EXIT      Cierra un intérprete secundario y vuelve a quien lo abrió
  LH        Carga un programa en la memoria superior
  LOADHIGH  Otro nombre de LH
  MD        Añade un directorio nuevo al disco
  MKDIR     Otro nombre de MD
  PATH      Indica en qué directorios buscar programas, o muestra la lista
  PROMPT    Cambia lo que DOS escribe cuando espera un comando
  RD        Quita del disco un directorio que ya está vacío
  REN       Da un nombre nuevo a archivos, sin moverlos de su sitio
  RENAME    Otro nombre de REN
  RMDIR     Otro nombre de RD
  SET       Muestra las variables de entorno, les da un valor o las borra
  TIME      Muestra la hora que lleva el ordenador o le pone otra
  TYPE      Escribe en la pantalla un archivo de texto tal como está
  VER       Indica qué versión de DOS está en marcha
  VERIFY    Decide si DOS comprueba lo que escribe en los discos
  VOL       Dice la etiqueta y el número de serie del disco de una unidad

Archivos por lotes:

  AUTOEXEC  AUTOEXEC.BAT, el archivo por lotes que DOS ejecuta al arrancar
  BATCH     Cómo se escribe un archivo por lotes: parámetros, saltos, códigos
  CALL      Ejecuta otro archivo por lotes y luego sigue con el que lo llamó
  CHOICE    Pide una de las teclas dadas y devuelve su posición
  ECHO      Escribe un mensaje en la pantalla, o decide si se ven los comandos
  FOR       Repite un comando para cada archivo o palabra de una lista
  GOTO      Salta a la línea de un archivo por lotes que lleva una etiqueta
  IF        Ejecuta un comando solo si se cumple una condición
  PAUSE     Espera una tecla antes de seguir con el archivo por lotes
  REM       Marca como comentario una línea de archivo por lotes o CONFIG.SYS
  SHIFT     Mueve cada parámetro de un archivo por lotes un lugar hacia abajo

Comandos de CONFIG.SYS:

  BREAK     BREAK=ON hace que DOS mire más a menudo si se pulsó Ctrl+C
  BUFFERS   Fija cuántos búferes de disco reserva DOS
  CONFIG    CONFIG.SYS y sus menús (MENUITEM, MENUDEFAULT, SUBMENU, INCLUDE...)
  COUNTRY   Elige el país: formato de fecha, hora y moneda, orden alfabético
  DEVICE    Carga un controlador; DEVICEHIGH lo carga en la memoria superior
  DOS       Carga DOS en la memoria alta y enlaza la memoria superior
  DRIVPARM  Indica a DOS el tipo y el formato de una unidad que ya existe
  FCBS      Fija cuántos bloques de control de archivo (FCB) pueden abrirse
  FILES     Fija cuántos archivos pueden estar abiertos a la vez
  INSTALL   Carga un programa residente desde CONFIG.SYS
  LASTDRIV  LASTDRIVE fija la última letra de unidad que admite DOS
  NUMLOCK   Decide si Bloq Num queda activado o desactivado al arrancar
  REM       Marca como comentario una línea de CONFIG.SYS
  SET       Define una variable de entorno en CONFIG.SYS (DOS 6 y posteriores)
  SHELL     Elige el intérprete de comandos y sus modificadores
  STACKS    Reserva pilas para atender las interrupciones del hardware
  SWITCHES  Opciones especiales del arranque: teclado, F5 y F8

Memoria:

  EMM386    Memoria expandida y memoria superior en un 386 (EMM386.EXE)
  HIMEM     El controlador HIMEM.SYS de la memoria extendida y la memoria alta
  LOADFIX   Ejecuta un programa por encima de los primeros 64 KB de memoria
  MEM       Informa de cuánta memoria está ocupada y cuánta queda libre
  MEMMAKER  Sube controladores y programas a la memoria superior por sí solo
  RAMDRIVE  RAMDRIVE.SYS: una unidad rápida en la memoria
  SMARTDRV  Caché de disco: acelera las lecturas y escrituras en los discos

Teclado, pantalla y país:

  ANSI      El controlador ANSI.SYS y sus secuencias de escape
  DISPLAY   DISPLAY.SYS: cambio de página de códigos en la pantalla
  DOSKEY    Recuerda los comandos escritos, permite editarlos y crea macros
  EGA       EGA.SYS: conserva la pantalla EGA al cambiar de programa
  GRAFTABL  Los caracteres 128 a 255 en una pantalla gráfica CGA
  GRAPHICS  Permite imprimir una pantalla gráfica con la tecla Impr Pant
  KEYB      Carga la distribución del teclado de un país
  MODE      Ajusta pantalla, puertos e impresora, y prepara páginas de códigos
  NLSFUNC   Carga el soporte de países que necesita CHCP

Discos y archivos:

  APPEND    Indica en qué directorios buscar archivos de datos
  ASSIGN    Hace que una letra de unidad lleve a otra unidad
  ATTRIB    Muestra o modifica los atributos que DOS guarda con cada archivo
  BACKUP    Hace copias de seguridad de los archivos de un disco en otro
  CHKDSK    Revisa la estructura de archivos de un disco e informa de su estado
  COMP      Compara dos archivos, o dos grupos de archivos, byte a byte
  DBLSPACE  Comprime una unidad para que quepan más archivos (DOS 6.0 y 6.2)
  DEFRAG    Desfragmenta un disco: cada archivo en una sola pieza
  DELTREE   Quita una rama entera: un directorio y todo lo que contiene
  DISKCOMP  Compara dos disquetes pista a pista
  DISKCOPY  Copia un disquete entero en otro del mismo formato
  DRIVER    DRIVER.SYS: una segunda letra lógica para una disquetera
  DRVSPACE  Comprime una unidad para que quepan más archivos (DOS 6.22)
  EXPAND    Descomprime archivos de los discos de instalación de DOS
  FASTOPEN  Recuerda dónde están en el disco los archivos abiertos hace poco
  FC        Compara dos archivos y muestra en qué se diferencian
  FDISK     Crea, muestra o borra las particiones de un disco duro
  FORMAT    Prepara un disquete, o un disco duro ya particionado con FDISK
  INTERLNK  Usa por un cable las unidades e impresoras de un segundo PC
  INTERSVR  Presta por un cable las unidades e impresoras de este PC
  JOIN      Une una unidad a un directorio vacío de otra unidad
  LABEL     Pone, cambia o quita el nombre (etiqueta de volumen) de un disco
  MIRROR    Anota la organización de un disco para UNFORMAT y UNDELETE (DOS 5)
  MOVE      Mueve archivos a otro directorio, o cambia el nombre de uno
  MSBACKUP  Hace copias de seguridad con menús y las restaura (DOS 6)
  MSCDEX    Da una letra a la unidad de CD-ROM para que DOS lea sus discos
  RECOVER   Salva la parte legible de un archivo con sectores defectuosos
  REPLACE   Sustituye archivos por otros del mismo nombre, o añade los nuevos
  RESTORE   Recupera los archivos de una copia de seguridad hecha con BACKUP
  SCANDISK  Revisa un disco, su estructura y su superficie, y lo repara
  SHARE     Permite que varios programas compartan y bloqueen archivos
  SUBST     Hace que una letra de unidad lleve a un directorio
  SYS       Pasa a un disco los archivos de sistema para que arranque DOS
  TREE      Dibuja el árbol de directorios de una unidad o de una ruta
  UNDELETE  Recupera archivos borrados, si su sitio no se ha ocupado aún
  UNFORMAT  Deshace el formateo de un disco con los datos que guardó FORMAT
  XCOPY     Copia muchos archivos a la vez; con /S, también los subdirectorios

Otros comandos externos:

  DEBUG     Examina y modifica memoria, archivos y discos; prueba programas
  DELOLDOS  Borra el DOS anterior que la instalación guardó en OLD_DOS.1
  DOSSHELL  Ejecuta programas y maneja archivos con menús
  EDIT      Editor de textos a pantalla completa, con menús
  EDLIN     Editor de textos que trabaja línea a línea
  EXE2BIN   Convierte un .EXE en un programa .COM o en una imagen binaria
  FIND      Busca un texto en archivos y muestra las líneas que lo contienen
  MORE      Muestra un texto largo por partes, parando tras cada pantalla
  MSAV      Busca virus conocidos en memoria y en los discos, y los elimina
  MSD       Examina el ordenador: memoria, puertos y dispositivos
  POWER     POWER.EXE: ahorra batería mientras el ordenador está inactivo
  PRINT     Imprime archivos de texto mientras se sigue trabajando
  QBASIC    Permite escribir programas en BASIC y ejecutarlos
  SETVER    Indica qué número de versión de DOS se comunica a cada programa
  SORT      Pone en orden las líneas de un texto y las escribe
  VSAFE     Queda en memoria, vigila lo que hacen los virus y avisa

HELP y PAGE:

  HELP      Cómo funciona HELP: preparación, ajustes, códigos e idiomas
  PAGE      Muestra un archivo de texto o la salida de un comando por pantallas

HELP sin tema muestra este índice; HELP /? muestra un breve resumen de su
uso. Un tema puede escribirse en mayúsculas o minúsculas. Un tema que
contiene una barra invertida se toma como la ruta del archivo que se
muestra, por ejemplo HELP C:\DOCS\NOTAS.TXT.

Todos los temas de la A a la Z:
