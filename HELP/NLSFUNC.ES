NLSFUNC - Carga el soporte de países que necesita CHCP.

Sintaxis:
  NLSFUNC [[unidad:][ruta]nombre_archivo]

  nombre_archivo
               El archivo de datos de los países, COUNTRY.SYS; si se omite,
               el que indica la línea COUNTRY de CONFIG.SYS, o \COUNTRY.SYS
               del disco de arranque.

Ejemplos:
  NLSFUNC C:\DOS\COUNTRY.SYS
      Carga el soporte de países con el archivo de C:\DOS.
  INSTALL=C:\DOS\NLSFUNC.EXE C:\DOS\COUNTRY.SYS
      Lo mismo desde CONFIG.SYS.

NLSFUNC existe en DOS 3.3 y posteriores. Queda residente en memoria, así
que basta cargarlo una vez, antes del primer CHCP. Para cambiar la página
de la pantalla o de la impresora, prepárela antes con MODE.

Vea también: CHCP, COUNTRY, MODE, KEYB, INSTALL, DISPLAY
