LH - Carga un programa en la memoria superior.

Sintaxis:
  LH [/L:región[,mínimo][;región[,mínimo]...] [/S]]
     [unidad:][ruta]nombre_archivo [parámetros]

  /L:región    La región de memoria superior que usa (varias, con ;), y el
               mínimo de bytes libres que debe tener (DOS 6 y posteriores).
  /S           Con /L, reduce la región a ese mínimo (DOS 6 y posteriores).
  nombre_archivo
               El programa (casi siempre residente) y sus parámetros.

Ejemplos:
  LH C:\DOS\DOSKEY
      Carga DOSKEY en la memoria superior.
  LH /L:1 C:\DOS\KEYB SP,,C:\DOS\KEYBOARD.SYS
      Carga KEYB en la primera región de la memoria superior.

LH existe en DOS 5 y posteriores; necesita HIMEM.SYS, DOS=UMB y memoria
superior (p. ej. de EMM386 con RAM o NOEMS). Si el programa no cabe, se
carga sin aviso en la memoria convencional. MEMMAKER escribe /L y /S.

Vea también: LOADHIGH, DEVICE, DOS, HIMEM, EMM386, MEMMAKER, MEM
