COUNTRY - Elige el país: formato de fecha, hora y moneda, orden alfabético.

Sintaxis:
  COUNTRY=código[,[página][,[unidad:][ruta]nombre_archivo]]

  código       El código del país, de tres cifras, casi siempre su prefijo
               telefónico: 001 EE. UU., 003 Latinoamérica, 034 España...
  página       La página de códigos, p. ej. 850 (DOS 3.3 y posteriores).
  nombre_archivo
               El archivo de datos de los países; por omisión, \COUNTRY.SYS.

Ejemplos:
  COUNTRY=034,850,C:\DOS\COUNTRY.SYS
      Formatos de España, con la página de códigos 850.
  COUNTRY=003,,C:\DOS\COUNTRY.SYS
      Formatos de Latinoamérica, con su página de códigos por omisión.

COUNTRY existe en DOS 3 y posteriores; el archivo COUNTRY.SYS, desde
DOS 3.3. Sin COUNTRY, DOS usa los formatos de EE. UU. El país decide cómo
se escriben la fecha, la hora, los números y la moneda, y cómo se ordenan
y se pasan a mayúsculas las letras acentuadas.

Vea también: CONFIG, NLSFUNC, CHCP, KEYB, DATE, TIME
