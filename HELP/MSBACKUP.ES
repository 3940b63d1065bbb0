MSBACKUP - Copia archivos a disquetes o a otra unidad, y los restaura después.

Sintaxis:
  MSBACKUP [ajustes] [/BW | /LCD | /MDA]

  ajustes      Un .SET: archivos, tipo de copia, opciones; si no, DEFAULT.SET.
  /BW          Muestra las pantallas en blanco y negro.
  /LCD         Usa colores adecuados a la pantalla LCD de un portátil.
  /MDA         Para un adaptador de pantalla monocromo (MDA).

Ejemplos:
  MSBACKUP
      Abre su menú: Copia de seguridad, Restaurar, Comparar, Configurar.
  MSBACKUP SEMANA.SET
      Lo abre con las opciones guardadas en SEMANA.SET.

DOS 6 y posteriores; la primera vez se configura y prueba las disqueteras. La
copia completa toma todos los archivos elegidos; la incremental, los cambiados
desde la última completa o incremental; la diferencial, los cambiados desde la
última completa. Solo MSBACKUP restaura sus copias, con el catálogo de cada
una (.FUL, .INC, .DIF); RESTORE, los discos del BACKUP de versiones antiguas.

Vea también: BACKUP, RESTORE, XCOPY, ATTRIB
