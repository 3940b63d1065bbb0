BATCH - Cómo se escribe un archivo por lotes: parámetros, saltos, códigos.

Un archivo por lotes es un archivo de texto con extensión .BAT y un
comando en cada línea. Al escribir su nombre, sin .BAT, DOS ejecuta sus
líneas una tras otra; Ctrl+C o Ctrl+Inter lo interrumpe, tras preguntar.

Parámetros:
  %0           El nombre con que se llamó al archivo por lotes.
  %1 a %9      Las palabras que siguen al nombre en la línea de comandos;
               SHIFT las mueve un lugar para llegar a más de nueve.
  %%v          La variable de un comando FOR dentro del archivo (en el
               símbolo del sistema se escribe %v).
  %nombre%     El valor de la variable de entorno nombre.

Líneas y comandos:
  @comando     No muestra esa línea al ejecutarla (DOS 3.3 y posteriores).
  ECHO OFF     No muestra las líneas siguientes; @ECHO OFF suele ir en la
               primera línea.
  :etiqueta    Marca una línea; GOTO etiqueta sigue desde ella.
  IF ERRORLEVEL n comando
               Ejecuta el comando si el último programa terminó con un
               código de salida n o mayor; CHOICE da así la tecla pulsada.
  CALL otro    Ejecuta otro archivo por lotes y vuelve (DOS 3.3 y posteriores;
               antes, COMMAND /C); sin CALL no se vuelve al primero.

Redirección y tuberías:
  comando < archivo    El comando lee su entrada del archivo.
  comando > archivo    Su salida va al archivo; si ya existía, lo sustituye.
  comando >> archivo   Su salida se añade al final del archivo.
  comando1 | comando2  La salida del primero es la entrada del segundo.

Ejemplos:
  @ECHO OFF
  IF "%1"=="" GOTO USO
  XCOPY %1 A:\ > NUL
  IF ERRORLEVEL 1 ECHO No se pudo copiar %1
  GOTO FIN
  :USO
  ECHO Uso: GUARDA nombre_archivo
  :FIN
      GUARDA.BAT: copia en A: el archivo nombrado, o explica su uso.

AUTOEXEC.BAT, en el directorio raíz del disco de arranque, se ejecuta al
iniciar DOS; suele fijar PATH y PROMPT y cargar programas residentes.

Vea también: CALL, CHOICE, ECHO, FOR, GOTO, IF, PAUSE, REM, SHIFT, SET, COMMAND
