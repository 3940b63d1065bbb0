REN - Cambia el nombre de uno o mas archivos.

Sintaxis:
  REN [unidad:][ruta]nombre_archivo1 nombre_archivo2

  [unidad:][ruta]  La unidad y el directorio de los archivos; sin ellos, la
                   unidad y el directorio actuales.
  nombre_archivo1  Los archivos que se renombran (se admiten * y ?).
  nombre_archivo2  El nombre nuevo, sin unidad ni ruta; un comodin conserva
                   la parte correspondiente del nombre anterior.

Ejemplos:
  REN LETTER.TXT LETTER.OLD
      Cambia el nombre de LETTER.TXT a LETTER.OLD.
  REN *.TXT *.BAK
      Da la extension .BAK a todos los archivos .TXT del directorio actual.
  REN A:\REPORT.DOC REPORT1.DOC
      Renombra REPORT.DOC en la unidad A; el archivo se queda donde esta.

REN no mueve archivos a otra unidad u otro directorio, ni da a un archivo
un nombre que ya existe alli.

Vea tambien: RENAME, COPY, DIR
