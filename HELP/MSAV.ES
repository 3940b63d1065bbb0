MSAV - Busca virus conocidos en memoria y en los discos, y puede eliminarlos.

Sintaxis:
  MSAV [unidad: | ruta] [/S | /C] [/R] [/A | /L] [/N] [/P] [/VIDEO]

  unidad: ruta La unidad o el directorio que se examina.
  /S           Examina sin eliminar nada.
  /C           Examina y elimina cada virus que encuentra.
  /R           Escribe un informe, MSAV.RPT, en el directorio raíz.
  /A           Examina todas las unidades menos A: y B:.
  /L           Examina todas las unidades locales, ninguna de la red.
  /N           Solo mensajes, sin pantalla completa; con virus, ERRORLEVEL 86.
  /P           Trabaja en la línea de comandos, no a pantalla completa.
  /VIDEO       Lista los modificadores de pantalla y ratón (/BW, /MONO ...).

Ejemplo:
  MSAV /L /C
      Examina todas las unidades locales y elimina los virus que encuentre.

DOS 6 y posteriores; solo reconoce los virus de su lista. Guarda las sumas de
comprobación de los programas en un CHKLIST.MS por directorio examinado.

Vea también: VSAFE
