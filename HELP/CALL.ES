CALL - Llama a un archivo por lotes desde otro y luego continua.

Sintaxis:
  CALL [unidad:][ruta]nombre_archivo [parametros]

  [unidad:][ruta]nombre_archivo  El archivo por lotes que se ejecuta
                                 (se puede omitir la extension .BAT).
  parametros                     Palabras que recibe el archivo llamado;
                                 las lee como %1, %2, etc.

Ejemplos:
  CALL SETUP
    Ejecuta SETUP.BAT y luego continua con la linea siguiente.
  CALL C:\BAT\SAVE.BAT A: %1
    Ejecuta SAVE.BAT con A: como su %1 y el %1 de este archivo como %2.

Sin CALL, un archivo por lotes iniciado desde otro termina el primero.
Un archivo llamado puede usar CALL a su vez.
DOS 3.3 y posteriores; las versiones anteriores usan COMMAND /C
nombre_archivo.

Vea tambien: EXIT, GOTO, SHIFT, FOR, ECHO
