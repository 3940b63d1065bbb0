MIRROR - Anota cómo está organizado un disco, para UNFORMAT y UNDELETE.

Sintaxis:
  MIRROR [unidad: [...]] [/1] [/Tunidad[-entradas] [...]]
  MIRROR /U
  MIRROR /PARTN

  unidad:      Unidades cuya FAT y directorio raíz se guardan en MIRROR.FIL.
  /1           Guarda solo la copia más nueva, sin la anterior en MIRROR.BAK.
  /Tunidad     Queda residente y anota los archivos borrados de la unidad en
               PCTRACKR.DEL, para UNDELETE (seguimiento de borrados).
  -entradas    Cuántos archivos borrados guarda PCTRACKR.DEL, de 1 a 999.
  /U           Quita de la memoria el seguimiento de borrados.
  /PARTN       Guarda las tablas de particiones en un disquete: PARTNSAV.FIL.

Ejemplo:
  MIRROR C: /TC
      Guarda los datos de C: y anota sus borrados; conviene en AUTOEXEC.BAT.

Solo DOS 5. UNFORMAT usa MIRROR.FIL; UNFORMAT /PARTN, las tablas guardadas.
DOS 6 no trae MIRROR: FORMAT guarda esos datos; UNDELETE /T anota los borrados.

Vea también: UNFORMAT, UNDELETE, FORMAT, FDISK
