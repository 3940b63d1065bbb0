FASTOPEN - Recuerda dónde están en el disco los archivos abiertos hace poco.

Sintaxis:
  FASTOPEN unidad:[[=]n] [unidad:[[=]n] ...] [/X]

  unidad:      El disco duro cuyos archivos se recuerdan.
  n            Cuántos archivos recuerda, de 10 a 999 (48 por omisión).
  /X           Guarda la lista en la memoria expandida.

Ejemplos:
  FASTOPEN C:=100
      Recuerda la posición de los últimos 100 archivos abiertos en C:.
  INSTALL=C:\DOS\FASTOPEN.EXE C:=100
      Lo mismo desde CONFIG.SYS, que es lo más aconsejable.

FASTOPEN existe en DOS 3.3 y posteriores. Solo sirve para discos duros,
no para disquetes ni unidades de red, y se carga una sola vez. No lo
tenga cargado mientras DEFRAG u otro programa reorganiza el disco.

Vea también: INSTALL, DEFRAG, SMARTDRV, BUFFERS
