MKDIR - Otro nombre de MD.

MKDIR funciona exactamente igual que MD: añade un directorio nuevo al
disco. Escriba HELP MD para leer su descripción.

Vea también: MD
