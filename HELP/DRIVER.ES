DRIVER - DRIVER.SYS: da a una disquetera una segunda letra de unidad lógica.

Sintaxis:
  DEVICE=[unidad:][ruta]DRIVER.SYS /D:n [/C] [/F:f] [/H:h] [/S:s] [/T:t] [/N]

  /D:n         La disquetera física, de 0 a 127: 0 es A, 1 es B...
  /C           La unidad detecta si se abrió su puerta (línea de cambio).
  /F:f         Tipo: 0 de 160 a 360 KB, 1 1,2 MB, 2 720 KB (por omisión),
               7 1,44 MB, 9 2,88 MB (DOS 5 y posteriores).
  /H:h         Número de cabezas (caras), de 1 a 99.
  /S:s         Sectores por pista, de 1 a 99.
  /T:t         Pistas por cara, de 1 a 999.
  /N           El soporte no se puede extraer (solo versiones antiguas).

Ejemplo:
  DEVICE=C:\DOS\DRIVER.SYS /D:0 /F:7
      Da a la unidad A de 1,44 MB una segunda letra, por ejemplo D; así
      XCOPY A:\ D:\ copia entre dos disquetes en ella y los pide por turnos.

La nueva unidad recibe la siguiente letra libre, que DRIVER.SYS muestra al
cargarse. Si se omiten, /H, /S y /T se deducen de /F. DOS 3.2 y posteriores.

Vea también: DRIVPARM, DEVICE, CONFIG, XCOPY, DISKCOPY
