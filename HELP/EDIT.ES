EDIT - Editor de textos a pantalla completa, con menús.

Sintaxis:
  EDIT [[unidad:][ruta]nombre_archivo] [/B] [/G] [/H] [/NOHI]

  nombre_archivo
               El archivo que se abre, o que se crea si no existe.
  /B           Pantalla en blanco y negro (monitor monocromo).
  /G           Escritura rápida en pantallas CGA.
  /H           Tantas líneas como admite la pantalla.
  /NOHI        Para monitores de solo 8 colores, sin intensidad.

Ejemplos:
  EDIT C:\AUTOEXEC.BAT
      Abre AUTOEXEC.BAT para modificarlo.
  EDIT NOTAS.TXT /H
      Abre NOTAS.TXT con tantas líneas en pantalla como sea posible.

EDIT existe en DOS 5 y posteriores; en DOS 5 y 6 necesita QBASIC.EXE.
Alt abre los menús y F1 la ayuda; Mayús+flechas selecciona, Mayús+Supr
corta, Ctrl+Insert copia y Mayús+Insert pega.

Vea también: EDLIN, TYPE, QBASIC
