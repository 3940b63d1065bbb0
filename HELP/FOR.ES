FOR - Repite un comando para cada archivo o palabra de una lista.

Sintaxis:
  FOR %variable IN (conjunto) DO comando [parámetros]

  %variable    Una variable de una letra que toma por turno cada elemento
               del conjunto; así se escribe en el símbolo del sistema.
  %%variable   La misma variable dentro de un archivo por lotes.
  (conjunto)   Uno o más nombres de archivo o palabras, separados por
               espacios, comas, puntos y comas o signos igual. Un nombre
               con los comodines * o ? vale por cada archivo que coincida
               con él; los directorios no cuentan.
  comando      El comando que se ejecuta para cada elemento; la variable
               que aparece en él se sustituye por el elemento.
  parámetros   Parámetros y modificadores del comando; también pueden
               contener la variable.

Ejemplos:
  FOR %F IN (*.TXT) DO TYPE %F
      Muestra uno tras otro los archivos .TXT del directorio actual.
  FOR %%F IN (%1 %2 %3) DO COPY %%F A:
      En un archivo por lotes: copia en la unidad A: los archivos que
      nombran los tres primeros parámetros.
  FOR %%D IN (A: B:) DO DIR %%D /W
      Lista en formato ancho el contenido de las unidades A: y B:.

Un nombre sin comodines se usa tal cual, aunque no exista ningún archivo
con ese nombre; un nombre con comodines que no coincide con ningún archivo
no ejecuta el comando ni una vez.
La mayoría de las versiones no permiten que el comando sea otro FOR.
Para ejecutar un archivo por lotes por cada elemento y volver después,
escriba CALL delante de su nombre en el comando (DOS 3.3 y posteriores).

Vea también: IF, CALL, GOTO, SHIFT, ECHO
