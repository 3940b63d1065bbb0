UNDELETE - Recupera archivos borrados, si nada los ha sobrescrito aún.

Sintaxis:
  UNDELETE [[unidad:][ruta]nombre_archivo] [/DT | /DS | /DOS]
  UNDELETE [/LIST | /ALL | /PURGE[unidad] | /STATUS | /LOAD | /UNLOAD |
           /S[unidad] | /Tunidad[-entradas]]

  /S           Guarda los archivos borrados en un directorio oculto SENTRY.
  /T           Anota dónde estaban los archivos borrados (-entradas: cuántas).
  /DT /DS /DOS Usa solo el registro de /T (/DT), SENTRY (/DS) o DOS (/DOS).
  /LIST /ALL   Lista lo recuperable; /ALL lo recupera todo sin preguntar.
  /LOAD        Carga la parte residente de UNDELETE; /UNLOAD la descarga.
  /STATUS      Muestra la protección de cada unidad; /PURGE vacía SENTRY.

Ejemplos:
  UNDELETE A:\*.TXT
      Recupera los .TXT borrados de A:\; sin /S ni /T, pide la primera letra.

UNDELETE existe desde DOS 5; DOS 5 solo tiene /LIST, /ALL, /DT y /DOS, y
el registro lo hace MIRROR /T. Con /ALL, un # sustituye la primera letra.

Vea también: DEL, ERASE, DELTREE, UNFORMAT, MIRROR
