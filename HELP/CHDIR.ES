CHDIR - Otro nombre de CD.

CHDIR funciona exactamente igual que CD: indica el directorio de trabajo
o pasa a otro. Escriba HELP CD para leer su descripción.

Vea también: CD
