RMDIR - Otro nombre de RD.

RMDIR funciona exactamente igual que RD: quita del disco un directorio que
ya está vacío. Escriba HELP RD para leer su descripción.

Vea también: RD
