CALL - Ejecuta otro archivo por lotes y luego sigue con el que lo llamó.

Sintaxis:
  CALL [unidad:][ruta]nombre_archivo [parámetros]

  [unidad:][ruta]nombre_archivo
               El archivo por lotes que se ejecuta; la extensión .BAT
               puede omitirse.
  parámetros   Palabras que recibe el archivo llamado, que las lee como
               %1, %2, etc.

Ejemplos:
  CALL PREPARA
      Ejecuta PREPARA.BAT y después continúa con la línea siguiente.
  CALL C:\BAT\GUARDA.BAT A: %1
      Ejecuta GUARDA.BAT con A: como %1 y el %1 de este archivo como %2.

Sin CALL, el archivo por lotes que se inicia desde otro ocupa su lugar, y
el primero ya no continúa. Un archivo llamado puede usar CALL a su vez.
CALL existe en DOS 3.3 y posteriores; las versiones anteriores usan en su
lugar COMMAND /C nombre_archivo.

Vea también: EXIT, GOTO, SHIFT, FOR, ECHO
