CHCP - Muestra o cambia la página de códigos que usa DOS.

Sintaxis:
  CHCP [página]

  página       La página que se activa, una de las del país fijado con
               COUNTRY: 437 (EE. UU.), 850 (multilingüe), 852 (eslava),
               860 (portugués), 863 (francés canadiense) u 865 (nórdica).

Ejemplos:
  CHCP
      Indica qué página de códigos está activa.
  CHCP 850
      Pasa a la página 850 todos los dispositivos preparados para ella.

CHCP existe en DOS 3.3 y posteriores. Necesita que NLSFUNC esté cargado,
y lee el archivo de país (COUNTRY.SYS o el que nombra COUNTRY). Cambia la
página de todos los dispositivos que la tienen preparada: la pantalla,
con DISPLAY.SYS en CONFIG.SYS y MODE CON CP PREPARE; el teclado, con KEYB.
Para cambiar un solo dispositivo, use MODE dispositivo CP SELECT=página.

Vea también: NLSFUNC, MODE, KEYB, COUNTRY, DISPLAY
