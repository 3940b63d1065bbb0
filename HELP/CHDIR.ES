CHDIR - Otro nombre de CD.

CHDIR funciona exactamente igual que CD: muestra o cambia el directorio
actual. Escriba HELP CD para leer su descripcion.

Vea tambien: CD
