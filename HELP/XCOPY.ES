XCOPY - Copia muchos archivos a la vez y, con /S, también los subdirectorios.

Sintaxis:
  XCOPY origen [destino] [/A | /M] [/D:fecha] [/P] [/S [/E]] [/V] [/W]
        [/Y | /-Y]

  origen       Lo que se copia: unidad, ruta o nombre de archivo, o varios
               de ellos; admite * y ?.
  destino      Adónde van las copias y, si se indica, con qué nombres. Sin
               destino, se copian en el directorio actual.
  /A           Solo los archivos que llevan el atributo de archivo, que se
               queda como estaba.
  /M           Como /A, pero quita ese atributo a cada archivo de origen.
  /D:fecha     Solo los archivos cambiados en esa fecha o más tarde.
  /P           Pide confirmación para cada archivo que va a crear.
  /S           Recorre también los subdirectorios que no estén vacíos.
  /E           Crea también los subdirectorios vacíos (junto con /S).
  /V           Vuelve a leer cada copia para comprobar que está bien.
  /W           Espera una tecla antes de empezar, para cambiar de disco.
  /Y           No pregunta antes de sobrescribir (DOS 6.2 y posteriores).
  /-Y          Pregunta antes de sobrescribir (DOS 6.2 y posteriores).

Ejemplos:
  XCOPY A:\*.* C:\COPIAS\
      Copia todos los archivos del directorio raíz de la unidad A en el
      directorio C:\COPIAS, que crea si no existe.
  XCOPY C:\DOCS D:\DOCS\ /S /E
      Copia C:\DOCS con todos sus subdirectorios, incluso los vacíos.
  XCOPY C:\DATOS A:\ /S /M
      Copia los archivos cambiados desde la última copia de seguridad y
      les quita el atributo de archivo.

XCOPY lee tantos archivos como caben en la memoria antes de escribirlos,
así que con muchos archivos es más rápido que COPY, y crea los
directorios que necesita. Si el destino no existe, XCOPY pregunta si es
un archivo o un directorio; una \ al final del destino responde de
antemano: es un directorio. No copia archivos ocultos ni de sistema. La
fecha de /D se escribe en el formato del país configurado.
Códigos de salida: 0 si copió sin errores, 1 si no halló nada que copiar,
2 si se interrumpió con Ctrl+C, 4 si no pudo empezar (falta de memoria o
de espacio, unidad o sintaxis no válidas) y 5 tras un error de escritura.
XCOPY es un comando externo de DOS 3.2 y posteriores. En DOS 6.2 y
posteriores pregunta antes de sobrescribir, como COPY (salvo en un
archivo por lotes), y también tiene en cuenta COPYCMD.

Vea también: COPY, ATTRIB, DIR, MD
