FOR - Ejecuta un comando para cada archivo o palabra de un conjunto.

Sintaxis:
  FOR %variable IN (conjunto) DO comando [parametros]

  %variable   Una variable de una letra que toma por turno cada elemento
              del conjunto; se escribe asi en el simbolo del sistema.
  %%variable  La misma variable dentro de un archivo por lotes.
  (conjunto)  Uno o mas nombres de archivo o palabras, separados por
              espacios. Un nombre con los comodines * o ? vale por cada
              archivo que coincida.
  comando     El comando que se ejecuta para cada elemento; la variable
              que contiene se sustituye por el elemento.
  parametros  Parametros y modificadores del comando; tambien pueden
              contener la variable.

Ejemplos:
  FOR %F IN (*.TXT) DO TYPE %F
    Muestra cada archivo .TXT del directorio actual.
  FOR %%F IN (%1 %2 %3) DO COPY %%F A:
    En un archivo por lotes: copia en la unidad A: los archivos que
    nombran los tres primeros parametros.
  FOR %%D IN (A: B:) DO DIR %%D /W

Un nombre sin comodines se usa tal cual, aunque no exista ese archivo.
Un nombre con comodines que no coincide con ningun archivo no ejecuta
el comando ni una vez.
El comando no debe ser otro FOR; la mayoria de las versiones no lo
permiten.
Para ejecutar un archivo por lotes para cada elemento y volver, escriba
CALL delante de su nombre en el comando (DOS 3.3 y posteriores).

Vea tambien: IF, CALL, GOTO, SHIFT, ECHO
