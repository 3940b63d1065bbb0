CHCP - Muestra o cambia la página de códigos que usa DOS.

Sintaxis:
  CHCP [página]

  página       El número de la página de códigos que se activa, por
               ejemplo 437 (EE. UU.) u 850 (multilingüe). Tiene que ser una
               de las que admite el país fijado con COUNTRY.
  CHCP sin parámetros muestra la página de códigos activa.

Ejemplos:
  CHCP
      Indica qué página de códigos está activa.
  CHCP 850
      Pasa a la página 850 todos los dispositivos preparados para ella.

CHCP existe en DOS 3.3 y posteriores. Necesita que NLSFUNC esté cargado,
y lee el archivo de país (COUNTRY.SYS o el que nombra COUNTRY). Cambia la
página de todos los dispositivos que la tienen preparada: la pantalla,
con DISPLAY.SYS en CONFIG.SYS y MODE CON CP PREPARE; el teclado, con KEYB.

Vea también: NLSFUNC, MODE, KEYB, COUNTRY
