RENAME - Otro nombre de REN.

RENAME funciona exactamente como REN: cambia el nombre de uno o mas
archivos. Escriba HELP REN para leer su descripcion.

Vea tambien: REN
