RESTORE - Restaura los archivos guardados por BACKUP.

Sintaxis:
  RESTORE unidad1: unidad2:[ruta[nombre_archivo]] [/S] [/P] [/M] [/N] [/D]
          [/B:fecha] [/A:fecha] [/E:hora] [/L:hora]

  unidad1:     La unidad con los discos de BACKUP (DOS 5 o anterior).
  unidad2:     La unidad de destino; ruta y nombre_archivo eligen los archivos.
  /S           Restaura también los subdirectorios.
  /P           Pide confirmación ante archivos cambiados o de solo lectura.
  /B: /A:fecha Los archivos cambiados antes (/B) o después (/A) de esa fecha.
  /E: /L:hora  Los archivos cambiados antes (/E) o después (/L) de esa hora.
  /M           Los archivos cambiados desde la copia de seguridad.
  /N           Los archivos que ya no existen en la unidad de destino.
  /D           Lista los archivos sin restaurarlos (DOS 5 y posteriores).

Ejemplos:
  RESTORE A: C:\*.* /S
      Devuelve a sus directorios de C: todos los archivos guardados.
  RESTORE A: C:\DOCS\*.* /D
      Lista los archivos de C:\DOCS que hay en los discos de la copia.

Vea también: BACKUP, ATTRIB
