RECOVER - Rehace un archivo dañado a partir de sus partes legibles.

Sintaxis:
  RECOVER [unidad:][ruta]nombre_archivo
  RECOVER unidad:

  [unidad:][ruta]nombre_archivo
               El archivo que tiene sectores defectuosos.
  unidad:      Trata la unidad entera (no lo haga; vea más abajo).

Ejemplos:
  RECOVER A:\INFORME.TXT
      Rehace INFORME.TXT sin sus sectores defectuosos.
  RECOVER B:CARTA.DOC
      Rehace el archivo CARTA.DOC del directorio actual de la unidad B:.

RECOVER existe en DOS 5 y anteriores; no está en DOS 6. Lo que había en
los sectores ilegibles se pierde. En una unidad entera, RECOVER convierte
cada archivo en un FILEnnnn.REC del directorio raíz y pierde todos los
nombres: use mejor CHKDSK o una copia de seguridad. Tampoco use RECOVER
en unidades de SUBST o de JOIN.

Vea también: CHKDSK, BACKUP, RESTORE, SCANDISK
