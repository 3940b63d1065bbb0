FDISK - Crea, elimina o muestra las particiones de un disco duro.

Sintaxis:
  FDISK [/STATUS]

  /STATUS      Muestra las particiones sin abrir el menú (DOS 6 y posteriores).

Ejemplos:
  FDISK
      Abre el menú de particiones del primer disco duro.
  FDISK /STATUS
      Muestra las particiones y unidades lógicas de cada disco duro.

FDISK existe desde DOS 2; la partición extendida y las unidades lógicas,
desde DOS 3.3; las particiones de más de 32 MB, desde DOS 4 (hasta 2 GB en
DOS 5 y 6). El menú permite crear una partición primaria de DOS, una
partición extendida de DOS y unidades lógicas en ella, establecer la
partición activa (la que arranca), eliminar una partición o unidad lógica y
mostrar las particiones. Con dos discos duros, una opción más cambia de
disco. Al eliminar una partición se pierden todos sus datos. Tras usar
FDISK, reinicie el ordenador y formatee cada unidad nueva con FORMAT.

Vea también: FORMAT, SYS, CHKDSK
