MODE - Ajusta pantalla, puertos e impresora, y prepara páginas de códigos.

Sintaxis:
  MODE CON[:] [COLS=c] [LINES=n]            (pantalla)
  MODE CO80 | BW80 | MONO | 80 | 40         (pantalla)
  MODE CON[:] RATE=r DELAY=d                (teclado)
  MODE COMm[:] [BAUD=]b[,[PARITY=]p[,[DATA=]d[,[STOP=]s[,[RETRY=]r]]]]
  MODE LPTn[:] [COLS=80|132] [LINES=6|8] [RETRY=r]
  MODE LPTn[:]=COMm[:]
  MODE dispositivo CP PREPARE=((página[,página...]) [unidad:][ruta]archivo)
  MODE dispositivo CP SELECT=página | CP REFRESH | CP [/STATUS]
  MODE [dispositivo] [/STATUS]

  COLS=c       Columnas de la pantalla, 40 u 80; en LPT, caracteres por
               línea, 80 o 132.
  LINES=n      Líneas de la pantalla, 25, 43 o 50 (necesita ANSI.SYS); en
               LPT, líneas por pulgada, 6 u 8.
  CO80 BW80    Pantalla de color de 80 columnas, con color o sin él.
  MONO 80 40   Adaptador monocromo; 80 o 40 columnas sin cambiar el color.
  RATE=r       Velocidad a la que se repite una tecla pulsada, de 1 a 32.
  DELAY=d      Espera antes de repetirla, de 1 a 4 (cuartos de segundo).
  b            Baudios: 11, 30, 60, 12, 24, 48, 96 o 19 (110 a 19200).
  p d s        Paridad (N ninguna, E par, O impar), bits de datos y bits
               de parada.
  RETRY=r      Si el puerto está ocupado, responde E error, B ocupado o
               R listo; P reintenta sin fin; N no hace nada.
  LPTn=COMm    Envía a un puerto serie lo que se imprime por LPTn.
  CP PREPARE   Prepara páginas de un .CPI (EGA.CPI...) para CON o LPT1 a LPT3.
  CP SELECT    Activa una página preparada; CP REFRESH la vuelve a cargar.
  /STATUS      Muestra el estado de los dispositivos, o de uno.

Ejemplos:
  MODE CON COLS=80 LINES=50
      Pantalla de 50 líneas (necesita VGA y ANSI.SYS cargado).
  MODE COM1:96,N,8,1
      COM1 a 9600 baudios, sin paridad, 8 bits de datos y 1 de parada.
  MODE LPT1:=COM1:
      Lo que se imprima por LPT1 sale por el puerto serie COM1.
  MODE CON CP PREPARE=((850) C:\DOS\EGA.CPI)
      Prepara la página 850 para la pantalla (necesita DISPLAY.SYS).

COLS, LINES, RATE y DELAY existen en DOS 4 y posteriores; las páginas de
códigos, en DOS 3.3 y posteriores. CP puede escribirse CODEPAGE, PREPARE
PREP, SELECT SEL y REFRESH REF.

Vea también: CHCP, ANSI, KEYB, NLSFUNC, CONFIG, DISPLAY
