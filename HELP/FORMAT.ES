FORMAT - Prepara un disco para usarlo con DOS.

Sintaxis:
  FORMAT unidad: [/V[:etiqueta]] [/Q] [/U] [/F:tamano] [/S | /B]
         [/1] [/4] [/8]

  unidad:      La unidad que se formatea; se pierden todos los datos del disco.
  /V[:etiqueta]
               Pone la etiqueta de volumen (:etiqueta desde DOS 4).
  /Q           Formato rapido de un disco ya formateado (desde DOS 5).
  /U           Formato incondicional; no se puede deshacer (desde DOS 5).
  /F:tamano    Capacidad en KB, p. ej. 360, 720, 1200, 1440 (desde DOS 4).
  /S           Copia los archivos del sistema para hacer el disco de arranque.
  /B           Reserva espacio para los archivos del sistema que copiara SYS.
  /1           Formatea solo una cara del disquete.
  /4           Formatea un disquete de 360 KB en una unidad de 1,2 MB.
  /8           Formatea 8 sectores por pista (para DOS anterior a 2.0).

Ejemplos:
  FORMAT A: /S           Formatea A: y lo convierte en disco de arranque.
  FORMAT B: /Q /V:WORK   Formato rapido de B: con la etiqueta WORK.

Vea tambien: SYS, LABEL, CHKDSK, VOL
