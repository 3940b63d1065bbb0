COUNTRY - Elige el país: formato de fecha, hora y moneda, orden alfabético.

Sintaxis:
  COUNTRY=código[,[página][,[unidad:][ruta]archivo]]

  código       El código del país, casi siempre su prefijo telefónico:
               001 EE. UU., 002 Canadá (francés), 003 Latinoamérica,
               032 Bélgica, 033 Francia, 034 España, 039 Italia, 041 Suiza,
               044 Reino Unido, 049 Alemania.
  página       La página de códigos, p. ej. 850 (DOS 3.3 y posteriores).
  archivo      El archivo de datos de los países; por omisión, \COUNTRY.SYS.

Ejemplos:
  COUNTRY=034,850,C:\DOS\COUNTRY.SYS
      Formatos de España, con la página de códigos 850.
  COUNTRY=003,,C:\DOS\COUNTRY.SYS
      Formatos de Latinoamérica, con su página de códigos por omisión.

COUNTRY existe en DOS 3 y posteriores (la página y el archivo, desde DOS
3.3). Sin él, DOS usa 001. Fija cómo se escriben fecha, hora, números y
moneda, y cómo se ordenan y se pasan a mayúsculas las letras acentuadas.

Vea también: CONFIG, NLSFUNC, CHCP, KEYB, MODE, DATE, TIME
