COPY - Copia uno o mas archivos a otro lugar.

Sintaxis:
  COPY [/A | /B] origen [/A | /B] [+ origen [/A | /B] [+ ...]]
       [destino [/A | /B]] [/V] [/Y | /-Y]

  origen       El archivo o los archivos que se copian; se admiten los
               comodines * y ?.
  destino      El directorio y/o el nombre nuevo de la copia. Sin el, los
               archivos se copian al directorio actual.
  /A           Trata el archivo como texto ASCII: un origen se lee hasta su
               primera marca de fin de archivo (Ctrl+Z); un destino recibe
               una.
  /B           Trata el archivo como binario: se copia entero, segun su
               tamano, y no se anade marca de fin de archivo.
  /V           Comprueba que cada archivo nuevo se escriba correctamente.
  /Y           Sobrescribe archivos existentes sin preguntar (DOS 6.2).
  /-Y          Pregunta antes de sobrescribir un archivo existente (DOS 6.2).
  +            Une en un solo archivo los archivos a ambos lados.

Ejemplos:
  COPY LETTER.TXT A:
      Copia LETTER.TXT al directorio actual de la unidad A.
  COPY *.TXT C:\DOCS
      Copia todos los archivos con la extension .TXT al directorio C:\DOCS.
  COPY PART1.TXT + PART2.TXT ALL.TXT
      Une PART1.TXT y PART2.TXT en el archivo nuevo ALL.TXT.

/A o /B se aplica al archivo justo anterior y a todos los siguientes, hasta
el proximo /A o /B. Sin ellos, un archivo solo se copia como binario y los
archivos unidos con + se copian como texto.
Un nombre de dispositivo puede ocupar el lugar de un archivo:
COPY CON NOTE.TXT guarda lo que escriba hasta que pulse Ctrl+Z (F6) e
Intro; COPY LETTER.TXT PRN imprime un archivo.
Los archivos ocultos y de sistema no se copian. Un archivo no se puede
copiar sobre si mismo.
DOS 6.2 pregunta antes de sobrescribir un archivo, salvo en un archivo por
lotes; la variable de entorno COPYCMD puede fijar /Y o /-Y de antemano.
Las versiones anteriores sobrescriben sin preguntar.

Vea tambien: XCOPY, DEL, REN, TYPE, VERIFY
