ATTRIB - Muestra o cambia los atributos de archivos.

Sintaxis:
  ATTRIB [+R | -R] [+A | -A] [+S | -S] [+H | -H]
         [[unidad:][ruta]nombre_archivo] [/S]

  +R | -R     Activa o desactiva el atributo de solo lectura.
  +A | -A     Activa o desactiva el atributo de archivo (DOS 3.2 y post.).
  +S | -S     Activa o desactiva el atributo de sistema (DOS 5 y posteriores).
  +H | -H     Activa o desactiva el atributo de oculto (DOS 5 y posteriores).
  [unidad:][ruta]nombre_archivo
              Los archivos que se muestran o cambian; se admiten comodines.
  /S          Actua tambien en todos los subdirectorios (DOS 3.3 y post.).

Ejemplos:
  ATTRIB REPORT.DOC
      Muestra los atributos de REPORT.DOC.
  ATTRIB +R REPORT.DOC
      Hace que REPORT.DOC sea de solo lectura.
  ATTRIB -A C:\DATA\*.* /S
      Desactiva el atributo de archivo en C:\DATA y sus subdirectorios.

Vea tambien: DIR, XCOPY, DEL, COPY
