GRAFTABL - Permite a una pantalla gráfica CGA mostrar los caracteres 128 a 255.

Sintaxis:
  GRAFTABL [página | /STATUS]

  página       La página de códigos cuyos caracteres carga, por ejemplo 437,
               850, 860, 863 u 865.
  /STATUS      Indica qué página de códigos ha cargado GRAFTABL.

Ejemplos:
  GRAFTABL 850
      Carga los caracteres de la página de códigos 850 para modo gráfico.
  GRAFTABL /STATUS
      Muestra la página de códigos de la tabla que está en memoria.

En los modos gráficos de un adaptador CGA, la ROM solo dibuja los
caracteres 0 a 127: las letras acentuadas, la ñ y los signos para dibujar
recuadros salen como puntos sueltos. GRAFTABL queda residente con una tabla
de los demás, que los programas usan en esos modos. Los adaptadores EGA y
VGA los tienen todos y no lo necesitan. GRAFTABL existe en DOS 3 a 5, con
páginas de códigos desde DOS 3.3. DOS 6 ya no lo incluye.

Vea también: MODE, CHCP, GRAPHICS, DISPLAY
