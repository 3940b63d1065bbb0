FORMAT - Prepara un disquete, o un disco duro ya particionado con FDISK.

Sintaxis:
  FORMAT unidad: [/V[:nombre]] [/Q] [/U] [/F:tamaño] [/S | /B]
         [/T:pistas /N:sectores] [/1] [/4] [/8]

  unidad:      La unidad. DOS 5 y posteriores guardan datos para UNFORMAT.
  /V[:nombre]  Pone la etiqueta de volumen (:nombre en DOS 4 y posteriores).
  /Q           Formato rápido de un disco ya formateado (DOS 5 y posteriores).
  /U           No guarda los datos para UNFORMAT (DOS 5 y posteriores).
  /F:tamaño    Capacidad en KB, de 160 a 1440; 2880 en DOS 5 y posteriores.
  /T: /N:      Pistas y sectores por pista; antes de DOS 4, en vez de /F.
  /S           Copia los archivos de sistema: el disco podrá arrancar DOS.
  /B           Reserva sitio para SYS (obsoleto en DOS 5 y posteriores).
  /1           Formatea una sola cara del disquete.
  /4           Formatea 360 KB en una unidad de 1,2 MB.
  /8           Formatea 8 sectores por pista (disquetes para DOS 1).

Ejemplos:
  FORMAT A: /S
      Formatea A: y lo convierte en disco de arranque.

Vea también: SYS, LABEL, CHKDSK, VOL
