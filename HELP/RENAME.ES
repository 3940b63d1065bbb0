RENAME - Otro nombre de REN.

RENAME funciona exactamente igual que REN: da un nombre nuevo a archivos,
sin moverlos de su sitio. Escriba HELP REN para leer su descripción.

Vea también: REN
