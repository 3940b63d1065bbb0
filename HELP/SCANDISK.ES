SCANDISK - Revisa y repara un disco, aun comprimido, y examina su superficie.

Sintaxis:
  SCANDISK [unidad: [unidad:]... | /ALL] [/CHECKONLY | /AUTOFIX [/NOSAVE] |
           /CUSTOM] [/SURFACE] [/MONO] [/NOSUMMARY]
  SCANDISK /UNDO [unidad:]

  unidad:      Las unidades que revisa (por omisión, la actual); /ALL: todas.
  /CHECKONLY   Informa de los errores sin corregir nada.
  /AUTOFIX     Corrige sin preguntar; con /NOSAVE borra las cadenas perdidas.
  /CUSTOM      Sigue lo indicado en la sección [CUSTOM] de SCANDISK.INI.
  /SURFACE     Examina también la superficie del disco, sin preguntar.
  /MONO        Pantalla monocroma; /NOSUMMARY: sin resumen al final.
  /UNDO        Deshace las reparaciones con el disco de deshacer de esa unidad.

Ejemplos:
  SCANDISK /ALL /AUTOFIX /NOSAVE
      Revisa y corrige todas las unidades sin preguntar ni guardar nada.

SCANDISK existe en DOS 6.2 y posteriores. No lo use con Windows ni en red.
Ofrece grabar un disco de deshacer y guarda cadenas perdidas en FILE0000.CHK.

Vea también: CHKDSK, DEFRAG, DBLSPACE, DRVSPACE
