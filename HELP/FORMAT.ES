FORMAT - Prepara un disquete, o un disco duro ya particionado con FDISK.

Sintaxis:
  FORMAT unidad: [/V[:nombre]] [/Q] [/U] [/C] [/F:tamaño] [/S | /B]
         [/T:pistas /N:sectores] [/1] [/4] [/8]

  unidad:      La unidad; un disco duro necesita antes una partición de FDISK.
  /V[:nombre]  Pone la etiqueta de volumen (:nombre en DOS 4 y posteriores).
  /Q           Formato rápido de un disco ya formateado (DOS 5 y posteriores).
  /U           No guarda los datos para UNFORMAT (DOS 5 y posteriores).
  /C           Vuelve a probar los clústeres ya marcados como defectuosos (DOS
               6.2 y posteriores).
  /F:tamaño    Capacidad en KB, de 160 a 1440; 2880 en DOS 5 y posteriores.
  /T: /N:      Pistas y sectores por pista; antes de DOS 4, en vez de /F.
  /S           Copia los archivos de sistema: el disco podrá arrancar DOS.
  /B           Reserva sitio para SYS (obsoleto en DOS 5 y posteriores).
  /1           Formatea una sola cara del disquete.
  /4           Formatea 360 KB en una unidad de 1,2 MB.
  /8           Formatea 8 sectores por pista, como DOS antes de la versión 2.0.

FORMAT borra todo lo que contiene el disco: compruebe la letra de la unidad
antes de contestar a su pregunta. DOS 5 y posteriores guardan antes lo que
UNFORMAT necesita para recuperar el disco (no con /U, ni en un disco que
nunca se formateó).

Ejemplos:
  FORMAT A: /S /V:ARRANQUE
      Formatea A:, le pone la etiqueta ARRANQUE y lo hace disco de arranque.
  FORMAT A: /Q
      Borra deprisa un disquete que ya estaba formateado.
  FORMAT B: /F:720
      Formatea un disquete de 720 KB en la unidad B: de 1,44 MB.
  FORMAT A: /U /C
      Formatea sin guardar nada y vuelve a probar toda la superficie, con
      las zonas defectuosas: para un disquete que dio errores.

Vea también: SYS, LABEL, CHKDSK, VOL, UNFORMAT, FDISK
