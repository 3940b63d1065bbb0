REN - Da un nombre nuevo a archivos, sin moverlos de su sitio.

Sintaxis:
  REN [unidad:][ruta]nombre1 nombre2

  [unidad:][ruta]nombre1
               Los archivos a los que se cambia el nombre; admite * y ?.
  nombre2      El nombre nuevo, sin unidad ni ruta; un comodín conserva la
               parte correspondiente del nombre anterior.

Ejemplos:
  REN CARTA.TXT CARTA.OLD
      Cambia el nombre de CARTA.TXT por CARTA.OLD.
  REN *.TXT *.BAK
      Da la extensión .BAK a todos los archivos .TXT del directorio actual.
  REN A:\INFORME.DOC INFORME1.DOC
      Renombra INFORME.DOC en la unidad A; el archivo sigue donde estaba.

REN no mueve archivos a otra unidad ni a otro directorio, ni da a un
archivo un nombre que ya existe allí. En la mayoría de las versiones no
cambia el nombre de un directorio; MOVE (DOS 6 y posteriores) sí puede.

Vea también: RENAME, COPY, DIR
