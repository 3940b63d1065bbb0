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
  /M /N        Los cambiados desde la copia; los que ya no están en el destino.
  /D           Lista los archivos sin restaurarlos (DOS 5 y posteriores).

Ejemplos:
  RESTORE A: C:\*.* /S
      Devuelve a sus directorios de C: todos los archivos guardados.

RESTORE sigue en DOS 6, para las copias hechas con versiones anteriores.
Códigos de salida: 0 bien, 1 sin archivos, 3 Ctrl+C, 4 error.

Vea también: BACKUP, XCOPY, ATTRIB, MSBACKUP
