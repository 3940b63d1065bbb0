CHCP - Muestra o cambia la página de códigos que usa DOS.

Sintaxis:
  CHCP [página]

  página       El número de la página de códigos que se activa, por
               ejemplo 437 (EE. UU.) u 850 (multilingüe). Tiene que ser una
               de las dos que admite el país fijado con COUNTRY.
  CHCP sin parámetros muestra la página de códigos activa.

Ejemplos:
  CHCP
      Indica qué página de códigos está activa.
  CHCP 850
      Pasa a la página 850 la pantalla, el teclado y la impresora.

CHCP existe en DOS 3.3 y posteriores. Necesita que NLSFUNC esté cargado,
y lee el archivo de país (COUNTRY.SYS o el que nombra COUNTRY). Cambia la
página de todos los dispositivos que la tienen preparada; para la
pantalla y la impresora, prepárela antes con MODE CON CP PREPARE y
DISPLAY.SYS o PRINTER.SYS en CONFIG.SYS.

Vea también: NLSFUNC, MODE, KEYB, COUNTRY
