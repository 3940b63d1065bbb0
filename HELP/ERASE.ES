ERASE - Otro nombre de DEL.

ERASE funciona exactamente igual que DEL: borra del disco los archivos que
se le indican. Escriba HELP DEL para leer su descripción.

Vea también: DEL
