FILES - Fija cuántos archivos pueden estar abiertos a la vez.

Sintaxis:
  FILES=n

  n            El número de archivos que pueden estar abiertos a la vez en
               todo el sistema, de 8 a 255; por omisión, 8.

Ejemplos:
  FILES=30
      Permite 30 archivos abiertos, lo que piden muchos programas.
  FILES=40
      Deja margen para programas residentes y bases de datos.

Cada archivo de más ocupa poca memoria. DOS usa algunas entradas para sus
propios dispositivos (CON, AUX, PRN). Cada programa tiene además su propio
límite, normalmente 20 archivos. Si un programa dice que hay demasiados
archivos abiertos, aumente FILES y reinicie el ordenador.

Vea también: CONFIG, BUFFERS, FCBS
