CHKDSK - Revisa la estructura de archivos de un disco e informa de su estado.

Sintaxis:
  CHKDSK [unidad:][[ruta]nombre_archivo] [/F] [/V]

  unidad:      La unidad que se revisa; si se omite, la actual.
  [ruta]nombre_archivo
               Los archivos cuya fragmentación se comprueba; admite * y ?.
  /F           Corrige los errores que encuentra en el disco.
  /V           Muestra el nombre de cada archivo mientras lo revisa.

Ejemplos:
  CHKDSK C:
      Revisa la unidad C: e informa de lo que encuentra, sin cambiar nada.
  CHKDSK A: /F
      Revisa la unidad A: y corrige sus errores.

Con /F puede guardar las cadenas perdidas en archivos FILEnnnn.CHK del
directorio raíz; no use nunca /F con Windows en marcha. Rechaza, con un
mensaje, las unidades de red y las de SUBST, JOIN o ASSIGN. SCANDISK (DOS
6.2 y posteriores) revisa y repara los discos más a fondo.

Vea también: FORMAT, DIR, VOL, MEM, SCANDISK
