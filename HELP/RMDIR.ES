RMDIR - Otro nombre de RD.

RMDIR funciona exactamente igual que RD: elimina un directorio vacio.
Escriba HELP RD para leer su descripcion.

Vea tambien: RD
