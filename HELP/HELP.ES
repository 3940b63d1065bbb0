HELP 1.0.0 - mostrar un tema de ayuda

USO
  HELP              muestra el indice de la ayuda
  HELP tema         muestra el archivo de ayuda del tema
  HELP ruta\arch    muestra ese archivo (un tema con \ es una ruta)
  HELP /?           muestra un breve resumen del uso y de los ajustes

  HELP no tiene otra opcion. Mas de un tema es un error.

TEMAS
  HELP solo muestra el indice de todos los temas. Los comandos del
  interprete de comandos: BREAK, CALL, CD (CHDIR), CLS, COPY, DATE, DEL
  (ERASE), DIR, ECHO, EXIT, FOR, GOTO, IF, MD (MKDIR), PATH, PAUSE, PROMPT,
  RD (RMDIR), REM, REN (RENAME), SET, SHIFT, TIME, TYPE, VER, VERIFY y VOL.
  Los comandos externos: ATTRIB, CHKDSK, FIND, FORMAT, LABEL, MEM, MORE,
  SORT, SYS, TREE y XCOPY. Y HELP, este texto. Un tema puede escribirse en
  mayusculas o minusculas: HELP copy y HELP COPY muestran el mismo archivo.

COMO FUNCIONA
  HELP compone la ruta de un archivo de ayuda, ejecuta sobre ella el
  programa paginador mediante el interprete de comandos y espera a que
  termine:

    directorio de ayuda \ tema . idioma    por ejemplo C:\HELP\copy.ES
    directorio de ayuda \ INDEX . idioma   cuando no se da un tema

  El tema conserva las mayusculas y minusculas con que se escribio. HELP
  no comprueba que el archivo exista; el paginador lo dice.

AJUSTES (variables de entorno)
  PAGER     el paginador, con sus opciones             por omision: MORE
  HELPPATH  el directorio de los archivos de ayuda     por omision: ..\HELP\
            junto al directorio del programa HELP (para
            C:\VELT\BIN\HELP.EXE es C:\VELT\BIN\..\HELP\)
  LANG      el idioma, que es tambien la extension     por omision: EN
            del archivo de ayuda (LANG=ES muestra copy.ES)
  NLSPATH   directorios, separados por ";", donde HELP busca el catalogo
            de sus mensajes en el idioma de LANG
  COMSPEC   el interprete de comandos que ejecuta el paginador (necesario;
            en Linux la ruta de un shell POSIX, como /bin/sh)

  Una variable con valor vacio cuenta como definida: un PAGER vacio
  ejecuta el propio archivo de ayuda, un HELPPATH vacio toma el directorio
  actual y un LANG vacio da archivos de ayuda sin extension.

  Preparar HELP, instalado en C:\VELT: en DOS, en AUTOEXEC.BAT,
    SET PATH=%PATH%;C:\VELT\BIN
    SET NLSPATH=C:\VELT\NLS
    SET LANG=ES
    SET PAGER=MORE
  Si su MORE solo lee su entrada estandar (MORE < archivo), como el de
  MS-DOS, ponga PAGER=C:\VELT\BIN\PAGE.BAT, que lo ejecuta asi; DOSBox
  no tiene MORE: ponga alli PAGER=TYPE. En Windows, ponga LANG=ES (o EN,
  DE, FR) y NLSPATH=C:\VELT\NLS. En Linux, ponga COMSPEC=/bin/sh, un
  PAGER como more, LANG=ES y NLSPATH=/opt/velt/NLS.

CODIGOS DE SALIDA
  0   se mostro el resumen por /?
  1   se mostro el resumen porque se dio mas de un tema
  2   el paso del paginador esta hecho, se haya podido ejecutar o no

CUANDO EL PAGINADOR NO SE PUEDE EJECUTAR
  "HELP: paginador: No se puede ejecutar el programa paginador." significa
  que no se pudo iniciar el interprete de comandos, no que falte el
  paginador (eso lo informa el propio interprete). Las causas:
    - COMSPEC no esta definido, o no nombra por su ruta el archivo de
      programa del interprete (en DOS un archivo .COM o .EXE que no sea
      un dispositivo);
    - el texto de la orden (el paginador, un espacio y la ruta del archivo
      de ayuda) pasa de 123 caracteres: el directorio de ayuda esta
      demasiado hondo; acorte HELPPATH o la ruta de la instalacion;
    - falto memoria, o una ruta contiene un caracter que el interprete no
      puede tomar literalmente (una comilla doble, un %, un salto de
      linea; en DOS tambien |, <, >, un espacio y un tabulador).

MENSAJES EN SU IDIOMA
  Los mensajes de HELP vienen de un archivo de catalogo. Con LANG y NLSPATH
  definidos, HELP prueba en cada directorio E de NLSPATH, en este orden:

    E\LANG\help          por ejemplo C:\NLS\ES\help
    E\help.LANG          los cuatro primeros caracteres de LANG: C:\NLS\help.ES
    E\help.ll            para un idioma como es-MX: C:\NLS\help.es

  y lee el primer archivo que se abre. Sin catalogo, o para un mensaje que
  falta en el catalogo, se muestra el texto ingles.

EL FORMATO DEL CATALOGO
  Un mensaje por linea: su clave, dos puntos y su texto.

    # HELP en espanol
    0.0:Mostrar un tema de ayuda
    1.0:No se puede ejecutar el programa paginador.

  Una linea que empieza por # es un comentario; las lineas vacias se
  saltan. La clave se escribe exactamente como arriba: sin espacio delante
  y sin cero inicial. Todo lo que sigue a los primeros dos puntos es el
  texto, espacios incluidos. Los textos pueden llevar \n, \t, \\, \xHH y
  \ooo. La ultima linea debe terminar en un salto de linea.

ANADIR UN IDIOMA
  1. Copie un catalogo, por ejemplo NLS\help.ES, a NLS\help.XX, donde XX
     es el idioma como lo escribe LANG, y traduzca sus textos.
  2. Copie HELP\INDEX.EN y HELP\HELP.EN a INDEX.XX y HELP.XX y
     traduzcalos; lo mismo para cada otro tema.
  3. Defina LANG=XX y NLSPATH con el directorio NLS.

ANADIR UN TEMA
  1. Escriba el archivo del tema en cada idioma del directorio de ayuda:
     TEMA.EN, TEMA.DE, TEMA.FR y TEMA.ES (a lo sumo 8 caracteres antes del
     punto). ASCII puro, lineas de a lo sumo 79 caracteres y a lo sumo 23
     lineas, para que TYPE lo muestre entero en una pantalla. La primera
     linea empieza por "TEMA - ", la ultima nombra los temas relacionados
     tras "Vea tambien:" (en las palabras del idioma, como en los demas
     archivos).
  2. Anada una linea para el en el INDEX de cada idioma: dos espacios, el
     nombre en mayusculas en 10 columnas y una breve descripcion.
  3. Ejecute las pruebas: un tema que falte en un idioma las hace fallar.
