BACKUP - Hace copias de seguridad de los archivos de un disco en otro.

Sintaxis:
  BACKUP origen unidad: [/S] [/M] [/A] [/F[:tamaño]] [/D:fecha [/T:hora]]
         [/L[:[unidad:][ruta]archivo]]

  origen       Lo que se copia, [unidad:][ruta][archivo]; unidad: el destino.
  /S           Incluye los subdirectorios.
  /M           Solo los cambiados desde la última copia (atributo de archivo).
  /A           Añade los archivos a la copia que ya hay en los discos.
  /F[:tamaño]  Formatea los disquetes de destino que no estén formateados.
  /D: /T:      Solo los archivos cambiados desde esa fecha (y esa hora).
  /L           Anota lo copiado en un registro (\BACKUP.LOG del origen).

Ejemplo:
  BACKUP C:\ A: /S
      Copia todo el disco C:, con sus subdirectorios, en disquetes de A:.

BACKUP existe en DOS 5 y anteriores. DOS 6 usa MSBACKUP, cuyas copias solo
lee MSBACKUP; RESTORE, que sigue en DOS 6, lee las de BACKUP.
Códigos de salida: 0 bien, 1 sin archivos, 2 omitió algunos, 3 Ctrl+C, 4 error.

Vea también: RESTORE, XCOPY, ATTRIB, MSBACKUP
