COPY - Duplica archivos en otro disco o directorio, o los junta en uno.

Sintaxis:
  COPY [/A | /B] origen [/A | /B] [+ origen [/A | /B] [+ ...]]
       [destino [/A | /B]] [/V] [/Y | /-Y]

  origen       El archivo o los archivos que se copian; admite * y ?.
  destino      El directorio o el nombre nuevo de la copia, o ambos. Sin
               destino, los archivos se copian en el directorio actual.
  /A           Trata el archivo como texto ASCII: un origen se lee hasta su
               primera marca de fin de archivo (Ctrl+Z) y un destino recibe
               una al final.
  /B           Trata el archivo como binario: se copia entero, según su
               tamaño, y no se le añade marca de fin de archivo.
  /V           Comprueba que cada copia nueva ha quedado bien escrita.
  /Y           Sobrescribe sin preguntar (DOS 6.2 y posteriores).
  /-Y          Pregunta antes de sobrescribir (DOS 6.2 y posteriores).
  +            Junta en un solo archivo los que tiene a cada lado.

Ejemplos:
  COPY CARTA.TXT A:
      Copia CARTA.TXT en el directorio actual de la unidad A.
  COPY *.TXT C:\DOCS
      Copia todos los archivos .TXT en el directorio C:\DOCS.
  COPY PARTE1.TXT + PARTE2.TXT TODO.TXT
      Junta PARTE1.TXT y PARTE2.TXT en el archivo nuevo TODO.TXT.
  COPY *.TXT TODO.TXT
      Junta todos los archivos .TXT, uno tras otro, en el archivo TODO.TXT.
  COPY /B INFORME.DOC+,,
      Pone a INFORME.DOC la fecha y la hora actuales, sin cambiar nada más.

/A o /B vale para el archivo que tiene delante y para todos los que le
siguen, hasta el próximo /A o /B. Sin ellos, la copia de un archivo es
binaria y la unión de varios, de texto.
Un nombre de dispositivo puede ocupar el lugar de un archivo: el comando
COPY CON NOTA.TXT guarda lo que escriba hasta que pulse Ctrl+Z (o F6) e
Intro, y COPY CARTA.TXT PRN imprime un archivo.
Los archivos ocultos y de sistema no se copian. Un archivo no se puede
copiar sobre sí mismo.
En DOS 6.2 y posteriores, COPY pregunta antes de sobrescribir un archivo,
salvo dentro de un archivo por lotes; la variable de entorno COPYCMD
puede fijar /Y o /-Y de antemano. Las versiones anteriores sobrescriben
sin preguntar.

Vea también: XCOPY, DEL, REN, TYPE, VERIFY
