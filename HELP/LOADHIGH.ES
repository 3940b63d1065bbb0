LOADHIGH - Otro nombre de LH.

LOADHIGH funciona exactamente igual que LH: carga un programa en la
memoria superior. Escriba HELP LH para leer su descripción.

Vea también: LH
