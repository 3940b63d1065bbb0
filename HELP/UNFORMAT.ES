UNFORMAT - Devuelve a un disco formateado por error sus archivos y directorios.

Sintaxis:
  UNFORMAT unidad: [/L] [/TEST] [/P]

  unidad:      La unidad formateada por error.
  /L           Lista los archivos y los directorios que encuentra.
  /TEST        Muestra lo que haría, sin escribir nada en el disco.
  /P           Envía los mensajes a la impresora.

Ejemplos:
  UNFORMAT A: /TEST
      Muestra lo que UNFORMAT recuperaría en A:, sin cambiar nada.
  UNFORMAT A:
      Devuelve el disco de A: al estado que tenía antes del último formateo.

UNFORMAT existe en DOS 5 y posteriores. Usa los datos que FORMAT guarda en
el disco: después de FORMAT /U no hay nada que deshacer. Hay que usarlo
antes de escribir nada en el disco. En DOS 5, MIRROR guardaba esos mismos
datos, y UNFORMAT tenía además /J (comprueba esos datos), /U (prescinde de
ellos) y /PARTN (repone la tabla de particiones que guardó MIRROR).

Vea también: FORMAT, UNDELETE, FDISK, MIRROR
