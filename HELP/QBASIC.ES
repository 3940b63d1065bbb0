QBASIC - Permite escribir programas en BASIC y ejecutarlos.

Sintaxis:
  QBASIC [[/RUN] [unidad:][ruta]archivo] [/B] [/EDITOR] [/G] [/H]
         [/MBF] [/NOHI]

  archivo      El programa que se carga (extensión .BAS por omisión).
  /RUN         Ejecuta el programa nada más cargarlo.
  /B           Pantalla en blanco y negro (monitor monocromo).
  /EDITOR      Abre solo el editor de textos, el mismo que muestra EDIT.
  /G           Escritura rápida en pantallas CGA.
  /H           Tantas líneas como admite la pantalla.
  /MBF         CVS, CVD, MKS$ y MKD$ con el antiguo formato binario Microsoft.
  /NOHI        Para monitores de solo 8 colores, sin intensidad.

Ejemplo:
  QBASIC /RUN C:\BASIC\SUMAS.BAS
      Carga SUMAS.BAS y lo ejecuta; Mayús+F5 lo repite desde el principio.

DOS 5 a 6.22; QBASIC no crea archivos .EXE. El EDIT de esas versiones usa
QBASIC.EXE como editor y lo necesita en su directorio o en el PATH.

Vea también: EDIT, DEBUG
