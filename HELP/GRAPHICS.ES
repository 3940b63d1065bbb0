GRAPHICS - Permite imprimir una pantalla gráfica con la tecla Impr Pant.

Sintaxis:
  GRAPHICS [tipo] [[unidad:][ruta]nombre_archivo] [/R] [/B] [/LCD]
           [/PRINTBOX:STD | /PRINTBOX:LCD]

  tipo         La impresora: COLOR1, COLOR4, COLOR8, GRAPHICS (por omisión),
               GRAPHICSWIDE, THERMAL; de HP: HPDEFAULT, DESKJET, LASERJET...
  nombre_archivo
               El archivo de perfiles de impresora; por omisión, GRAPHICS.PRO.
  /R           Imprime blanco sobre negro, como se ve; sin /R, lo invierte.
  /B           Imprime también el color de fondo (con COLOR4 y COLOR8).
  /LCD         Para la pantalla de un portátil; igual que /PRINTBOX:LCD.
  /PRINTBOX    STD o LCD: el tamaño de la imagen, como lo define el perfil.

Ejemplo:
  GRAPHICS COLOR4 /B
      Imprime en color, con cinta de cuatro colores, fondo incluido.

Luego Mayús+Impr Pant imprime pantallas gráficas; GRAPHICS queda residente.
GRAPHICS.PRO, sus tipos como LASERJET, y /PRINTBOX: DOS 4 y posteriores.

Vea también: MODE, PRINT
