QBASIC - Permite escribir programas en BASIC y ejecutarlos.

Sintaxis:
  QBASIC [[/RUN] [unidad:][ruta]archivo] [/B] [/EDITOR] [/G] [/H]
         [/MBF] [/NOHI]

  archivo      El programa que se carga; sin extensión, se supone .BAS.
  /RUN         Ejecuta el programa nada más cargarlo.
  /B           Muestra QBASIC en blanco y negro.
  /EDITOR      Abre solo el editor de textos, el mismo que muestra EDIT.
  /G           Escribe a toda velocidad en una pantalla CGA.
  /H           Muestra tantas líneas como admita la pantalla.
  /MBF         CVS, CVD, MKS$ y MKD$ con el antiguo formato binario Microsoft.
  /NOHI        Para pantallas de 8 colores en lugar de 16.

Ejemplo:
  QBASIC /RUN C:\BASIC\SUMAS.BAS
      Carga y ejecuta SUMAS.BAS; Mayús+F5 lo ejecuta de nuevo desde el inicio.

DOS 5 a 6.22; no crea .EXE: los programas solo se ejecutan en él. EDIT usa como
editor QBASIC.EXE; sin él en el directorio actual, el suyo o el PATH, falla.

Vea también: EDIT, DEBUG
