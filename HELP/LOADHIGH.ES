LOADHIGH - Otro nombre de LH.

Sintaxis:
  LOADHIGH [/L:región[,mínimo][;región[,mínimo]...] [/S]]
           [unidad:][ruta]nombre_archivo [parámetros]

LOADHIGH (DOS 5 y posteriores) funciona exactamente igual que LH: carga un
programa en la memoria superior. Escriba HELP LH para leer su descripción.

Vea también: LH
