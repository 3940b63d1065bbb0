MKDIR - Otro nombre de MD.

MKDIR funciona exactamente igual que MD: crea un directorio.
Escriba HELP MD para leer su descripcion.

Vea tambien: MD
