DOSKEY - Recuerda los comandos escritos, permite editarlos y crea macros.

Sintaxis:
  DOSKEY [/REINSTALL] [/BUFSIZE=n] [/MACROS] [/HISTORY]
         [/INSERT | /OVERSTRIKE] [macro=[texto]]

  /REINSTALL   Carga una copia nueva de DOSKEY y vacía la lista de comandos.
  /BUFSIZE=n   Bytes para comandos y macros; por omisión, 512.
  /MACROS      Lista las macros (/M).
  /HISTORY     Lista los comandos recordados (/H).
  /INSERT      Lo que se escribe se inserta en la línea.
  /OVERSTRIKE  Lo que se escribe sustituye lo que hay (por omisión).
  macro=texto  Crea la macro; macro= sin texto la borra.

Teclas:
  Arriba Abajo El comando anterior o el siguiente.
  RePág AvPág  El comando más antiguo o el más reciente.
  Izquierda Derecha, Ctrl+Izquierda Ctrl+Derecha
               Mueven el cursor un carácter o una palabra.
  Inicio Fin   Al principio o al final de la línea.
  Insert       Pasa de insertar a sobrescribir y al revés.
  Esc          Borra la línea.
  F7 Alt+F7    Lista los comandos recordados; los olvida todos.
  F8           Busca el comando que empieza por lo ya escrito.
  F9           Pide el número de un comando de la lista.
  Alt+F10      Borra todas las macros.

En las macros:
  $1 a $9      Los parámetros; $* todo lo que sigue al nombre.
  $T           Separa dos comandos.
  $G $G$G $L   Redirecciones > >> <; $B es | y $$ es $.

Ejemplos:
  DOSKEY
      Carga DOSKEY (mejor en AUTOEXEC.BAT, o con LH).
  DOSKEY LD=DIR $1 /O:N $T DIR $1 /A:D /B
      Crea LD: lista un directorio y luego solo sus subdirectorios.
  DOSKEY /MACROS > MACROS.BAT
      Guarda las macros en MACROS.BAT; con DOSKEY delante de cada línea,
      ese archivo las vuelve a crear.

DOSKEY existe en DOS 5 y posteriores. Las macros solo funcionan en el
símbolo del sistema, no en archivos por lotes. Una macro tapa el comando
del mismo nombre; escriba un espacio delante para ejecutar el comando.

Vea también: PROMPT, BATCH, LH, DIR
