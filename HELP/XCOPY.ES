XCOPY - Copia archivos junto con sus subdirectorios.

Sintaxis:
  XCOPY origen [destino] [/A | /M] [/D:fecha] [/P] [/S [/E]] [/V] [/W]
        [/Y | /-Y]

  origen       Los archivos que se copian: unidad, ruta y/o nombre de
               archivo; se admiten los comodines * y ?.
  destino      Adonde van las copias y, si se indican, sus nombres nuevos.
               Sin el, los archivos se copian al directorio actual.
  /A           Copia solo los archivos con el atributo de archivo activado,
               sin cambiar ese atributo.
  /M           Copia solo los archivos con el atributo de archivo activado,
               y lo desactiva en cada archivo de origen.
  /D:fecha     Copia solo los archivos modificados en esa fecha o despues.
  /P           Pregunta antes de crear cada archivo de destino.
  /S           Copia tambien los subdirectorios, salvo los vacios.
  /E           Copia tambien los subdirectorios vacios (solo junto con /S).
  /V           Comprueba que cada archivo nuevo se escriba correctamente.
  /W           Espera una tecla antes de empezar, para poder cambiar discos.
  /Y           Sobrescribe archivos existentes sin preguntar (DOS 6.2).
  /-Y          Pregunta antes de sobrescribir un archivo existente (DOS 6.2).

Ejemplos:
  XCOPY A:\*.* C:\BACKUP
      Copia todos los archivos del directorio raiz de la unidad A a
      C:\BACKUP.
  XCOPY C:\DOCS D:\DOCS /S /E
      Copia C:\DOCS con todos sus subdirectorios, incluso los vacios.
  XCOPY C:\DATA A:\ /S /M
      Copia los archivos modificados desde la ultima copia de seguridad y
      desactiva su atributo de archivo.

XCOPY lee tantos archivos como caben en la memoria antes de escribirlos,
por lo que es mas rapido que COPY con muchos archivos, y crea los
directorios que necesita. Si el destino no existe, XCOPY puede preguntar
si es un archivo o un directorio. Los archivos ocultos y de sistema no se
copian.
La fecha de /D se escribe en el formato de fecha del pais configurado.
XCOPY es un comando externo (DOS 3.2 y posteriores). En DOS 6.2 pregunta
antes de sobrescribir un archivo, igual que COPY.

Vea tambien: COPY, ATTRIB, DIR, MD
