ERASE - Otro nombre de DEL.

ERASE funciona exactamente como DEL: elimina uno o mas archivos.
Escriba HELP DEL para leer su descripcion.

Vea tambien: DEL
