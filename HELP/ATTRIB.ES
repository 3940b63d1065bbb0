ATTRIB - Muestra o modifica los atributos que DOS guarda con cada archivo.

Sintaxis:
  ATTRIB [+R | -R] [+A | -A] [+S | -S] [+H | -H]
         [[unidad:][ruta]nombre_archivo] [/S]

  +R | -R      Pone o quita el atributo de solo lectura.
  +A | -A      Pone o quita el atributo de archivo (DOS 3.2 y posteriores).
  +S | -S      Pone o quita el atributo de sistema (DOS 5 y posteriores).
  +H | -H      Pone o quita el atributo de oculto (DOS 5 y posteriores).
  [unidad:][ruta]nombre_archivo  Los archivos que se tratan; admite * y ?.
  /S           Incluye los subdirectorios (DOS 3.3 y posteriores).

Ejemplos:
  ATTRIB +R INFORME.DOC
      Protege INFORME.DOC contra cambios y borrados.
  ATTRIB -H -R NOTAS.TXT
      Hace visible y modificable un archivo oculto: R y A de un archivo
      oculto o de sistema solo cambian si H o S van en el mismo comando.
  ATTRIB -A C:\DATOS\*.* /S
      Quita el atributo de archivo en C:\DATOS y en sus subdirectorios.

Vea también: DIR, XCOPY, DEL, COPY
