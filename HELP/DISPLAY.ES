DISPLAY - DISPLAY.SYS: permite que la pantalla cambie de página de códigos.

Sintaxis:
  DEVICE=[unidad:][ruta]DISPLAY.SYS CON[:]=([tipo][,[pch][,n | ,(n,m)]])

  tipo         EGA (para EGA y VGA) o LCD; si falta, DISPLAY.SYS lo averigua.
  pch          La página de códigos grabada en el adaptador, casi siempre 437.
  n            Cuántas páginas más se pueden preparar: de 0 a 6; LCD, 0 o 1.
  m            Subfuentes (tamaños) por página; por omisión, EGA 2 y LCD 1.

Ejemplos:
  DEVICE=C:\DOS\DISPLAY.SYS CON=(EGA,437,1)
      Pantalla EGA o VGA con su página 437 y sitio para otra más.
  NLSFUNC C:\DOS\COUNTRY.SYS
  MODE CON CP PREPARE=((850) C:\DOS\EGA.CPI)
  CHCP 850
      Después, en AUTOEXEC.BAT: prepara la página 850 y la activa.

DOS 3.3 y posteriores. Lo necesitan MODE CON CP PREPARE, SELECT y REFRESH,
y CHCP para cambiar los caracteres de la pantalla; CHCP necesita además
NLSFUNC. Un controlador de pantalla de otro fabricante debe cargarse antes.

Vea también: MODE, CHCP, NLSFUNC, KEYB, COUNTRY, CONFIG
