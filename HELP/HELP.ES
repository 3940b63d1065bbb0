HELP 1.0.0 - mostrar un tema de ayuda

QUÉ HACE
  HELP muestra un archivo de ayuda por medio de un paginador: el índice de
  la ayuda si no se le da ningún tema, el archivo de un tema si se le da
  uno, y un breve resumen de su uso con /?.

    HELP               muestra el índice de la ayuda
    HELP tema          muestra el archivo de ayuda del tema
    HELP ruta\archivo  muestra ese archivo (un tema que contiene \ es una ruta)
    HELP /?            muestra un resumen del uso y de los ajustes

  HELP no tiene más opciones. Cualquier argumento que empiece por /?
  muestra el resumen; más de un tema es un error, y HELP responde también
  con el resumen. El tema puede escribirse en mayúsculas o minúsculas:
  HELP copy y HELP COPY muestran el mismo archivo. El resumen va a la
  salida de error estándar, que COMMAND.COM no puede redirigir: en DOS,
  HELP /? > ARCHIVO deja ARCHIVO vacío y el resumen sale en la pantalla.

  El índice agrupa los temas: los comandos del intérprete, los archivos por
  lotes, los comandos de CONFIG.SYS, la memoria, el teclado, la pantalla y
  el país, los discos y archivos, los demás comandos externos y, por
  último, HELP (este texto) y PAGE; al final, todos los temas de la A a la
  Z. Un comando que se explica en otro tema se encuentra también por su
  propio nombre: HELP DEVICEHIGH muestra DEVICE, HELP MENUITEM (y también
  MENUDEFAULT, MENUCOLOR, SUBMENU, INCLUDE) muestra CONFIG, HELP LASTDRIVE
  muestra LASTDRIV. DOS mismo acorta un nombre a ocho letras (DEVICEHIGH
  queda en DEVICEHI), y el directorio de ayuda para DOS tiene los nombres
  así acortados.

  HELP compone la ruta del archivo (directorio de ayuda \ tema . idioma,
  por ejemplo C:\VELT\HELP\COPY.ES, o INDEX.ES sin tema), ejecuta el
  paginador sobre ella por medio del intérprete de comandos y espera a que
  termine. HELP no comprueba que el archivo exista: si falta, lo dice el
  paginador. El tema conserva las mayúsculas y minúsculas con que se
  escribió; el sistema de archivos encuentra el archivo de todos modos.

PREPARAR HELP EN DOS
  Descomprima el ZIP de DOS en un directorio propio, por ejemplo
  C:\TEMP\VELT, y deje que su INSTALL.BAT copie HELP al directorio donde
  ha de quedarse, que aún no debe existir (INSTALL.TXT explica cada paso):

    C:
    CD \TEMP\VELT
    INSTALL C:\VELT

  INSTALL crea C:\VELT, copia en él BIN, HELP y NLS, no cambia ningún
  archivo suyo y muestra las líneas para AUTOEXEC.BAT; añádalas y
  reinicie el PC:

    SET PATH=%PATH%;C:\VELT\BIN
    SET NLSPATH=C:\VELT\NLS
    SET LANG=ES
    SET PAGER=PAGE

  LANG es EN, DE, FR, ES, IT, NL, PT o PL; el polaco necesita en la
  pantalla la página de códigos 852 y el portugués la 850 (se cambia con
  CHCP y KEYB; INSTALL.TXT explica cómo). DOS fija COMSPEC por sí mismo.
  HELP pasa al paginador la ruta del
  archivo como argumento. PAGE, que viene con HELP en C:\VELT\BIN, la
  acepta. El MORE de DOS 2.0 a 6.22, no: solo lee su entrada estándar
  (MORE < archivo), así que como paginador de HELP se quedaría esperando
  al teclado, y el PC parecería colgado hasta pulsar Ctrl+C. Solo un MORE
  que acepte un nombre de archivo sirve para SET PAGER=MORE.

  PAGE muestra un archivo de texto pantalla a pantalla, en una pantalla
  de cualquier tamaño: Espacio o AvPág muestra la pantalla siguiente,
  Intro o Abajo la línea siguiente, B o RePág la pantalla anterior,
  Arriba la línea anterior, Inicio el principio, Fin la última pantalla.
  / seguido de un texto e Intro busca la siguiente línea que lo contiene,
  N la siguiente coincidencia. Tab y Mayús+Tab marcan el enlace siguiente
  o el anterior, un nombre tras "Vea también" o un tema del índice, e
  Intro abre el marcado; Retroceso vuelve al archivo anterior, donde lo
  dejó. Q, Esc o Ctrl+C termina PAGE; al final del texto espera en lugar
  de terminar por sí solo. Para un tema que no existe muestra el índice,
  con una línea que lo dice. También pagina la salida de un comando
  (DIR | PAGE); PAGE /? indica sus teclas, y HELP PAGE las explica con
  detalle.

  En DOSBox no hay MORE: deje SET PAGER=PAGE. DOSBox tiene además un HELP
  propio que se ejecuta antes que este y responde también a HELP.EXE;
  escriba allí VHELP. INSTALL deja VHELP.BAT junto a HELP.EXE en
  C:\VELT\BIN, completado con la ruta donde instaló HELP, y VHELP ejecuta
  HELP con las palabras que usted le dé:

    VHELP COPY

  Antes de DOS 3.0, DOS no guarda la ruta del programa, así que el
  directorio de ayuda es C:\VELT\HELP mientras no se defina HELPPATH. Para
  desinstalar HELP, borre C:\VELT y las líneas de AUTOEXEC.BAT.

PREPARAR HELP EN WINDOWS
  Descomprima el ZIP de Windows en una carpeta propia, p. ej. C:\VELT
  (bajo Wine, en el directorio drive_c del prefijo), añada esa carpeta al
  PATH y escriba VHELP COPY, como indica su README.TXT. VHELP.EXE ejecuta
  bin\help.exe con LANG y NLSPATH fijados desde su propia carpeta: los
  textos de ayuda en el idioma de LANG cuando el ZIP los trae
  (es_ES.UTF-8, que Wine hereda de Linux, cuenta como ES), y si no, en
  inglés. Si LANG no está definida, vale el idioma de la configuración
  regional de Windows (Panel de control, Región: es-ES da español) si el
  ZIP trae ayuda en él, y si no, el inglés; una LANG que contiene algo
  distinto de letras (antes de "_", ".", "@" o "-"), como un * o unas
  comillas, da también inglés. El nombre HELP ya está ocupado: Windows
  tiene un programa HELP propio, y el cmd.exe de Wine un comando HELP. El
  MORE de Windows lee el archivo cuyo nombre recibe, así que el paginador
  por omisión funciona.
  Para desinstalar HELP, borre la carpeta.

PREPARAR HELP EN LINUX
  El paquete .deb instala HELP en /opt/velt y su comando velt-help en
  /usr/bin; el .tar.gz se descomprime en una carpeta propia, que se puede
  mover, con velt-help en su bin. velt-help fija solo para HELP lo que
  necesita: COMSPEC=/bin/sh, el paginador (HELP_PAGER, si no PAGER, si no
  less o more), el idioma (HELP_LANG, si no el de la configuración
  regional, de modo que LANG=es_ES.UTF-8 da ES; inglés cuando el paquete
  no trae ayuda en él) y NLSPATH.

    velt-help copy                COPY en el idioma del sistema
    HELP_LANG=es velt-help copy   COPY en español
    velt-help -k "página de códigos"
                                  los temas cuyo texto o línea del índice
                                  contiene esas palabras, en mayúsculas
                                  o minúsculas
    velt-help --help              cómo se usa velt-help

  A un tema sin ayuda, velt-help responde con los nombres más parecidos
  (velt-help xcpy: XCOPY) y el código de salida 1.

  El comando interno help de bash conserva el nombre help; una línea en
  ~/.bashrc se lo da a HELP:

    help() { velt-help "$@"; }

  Escriba entre comillas simples un tema que contenga \
  (help 'C:\DOCS\NOTAS.TXT'); sin ellas, el shell se come las barras.
  man velt-help explica el resto. Para desinstalar HELP, dpkg -r velt-help
  quita el paquete; tras el .tar.gz, borre su carpeta.

AJUSTES (variables de entorno)
  PAGER     el paginador, con sus opciones             por omisión: MORE
            (PAGER="less -R"); vacío, se ejecuta el propio archivo de
            ayuda. En DOS, ese MORE debe aceptar un nombre de archivo:
            ponga allí PAGER=PAGE
  HELPPATH  el directorio de los archivos de ayuda     por omisión: ..\HELP\
            junto al directorio del programa (para C:\VELT\BIN\HELP.EXE,
            C:\VELT\BIN\..\HELP\); vacío, el directorio actual
  LANG      el idioma como lo escribe DOS: EN, DE, FR, ES, IT, NL, PT o PL
            (PL en la página de códigos 852, PT en la 850); por omisión, EN;
            es la extensión del archivo de ayuda (LANG=ES muestra COPY.ES)
            y el catálogo que se busca; vacío, archivos sin extensión
  NLSPATH   los directorios de los catálogos, separados por ";"; si falta,
            los mensajes salen en inglés
  COMSPEC   el intérprete de comandos que ejecuta el paginador; si falta,
            el paginador no se puede ejecutar

  Una variable con valor vacío cuenta como definida: solo una variable que
  falta toma el valor por omisión.

CODIGOS DE SALIDA
  0    HELP mostró el resumen que se pidió con /?
  1    HELP mostró el resumen porque se le dio más de un tema
  2    terminó el paso del paginador, haya hecho lo que haya hecho el
       paginador, e incluso si no se pudo ejecutar
  255  solo en DOS: tras "HELP: internal error", que solo puede causar un
       fallo del propio programa, o tras "HELP: needs a 386 or later" en
       un procesador anterior al 386 (estas dos líneas van siempre en
       inglés)

CUANDO EL PAGINADOR NO SE PUEDE EJECUTAR
  La línea

    HELP: MORE: No se puede ejecutar el programa paginador.

  (tras "HELP:", el comando del paginador) significa que no se pudo
  iniciar el intérprete de comandos, no que falte el paginador: un
  paginador o un archivo de ayuda que falta lo indican el intérprete o el
  paginador con sus propias palabras. Las causas:
    - COMSPEC no está definido, o no nombra por su ruta el archivo de
      programa del intérprete (un sh a secas no se busca en PATH; en DOS,
      debe ser un archivo .COM o .EXE que no sea un dispositivo como NUL o
      CON);
    - el texto del comando (el paginador, un espacio y la ruta del archivo
      de ayuda) pasa de 123 caracteres, el límite de DOS: el directorio de
      ayuda está demasiado anidado; acorte HELPPATH o la ruta de la
      instalación;
    - falta memoria (en DOS, no queda bastante para cargar el intérprete),
      o la ruta contiene un carácter que el intérprete no puede recibir tal
      cual: en Windows y en DOS, una comilla doble, un % o un salto de
      línea; en DOS, además, |, <, >, un espacio o un tabulador.

MENSAJES EN SU IDIOMA
  Los mensajes de HELP (el resumen de /? y la línea de error) vienen de un
  catálogo. HELP prueba en cada directorio E de NLSPATH, por orden:

    E\LANG\help    p. ej. C:\VELT\NLS\ES\help
    E\help.XX      XX son los cuatro primeros caracteres de LANG, p. ej.
                   C:\VELT\NLS\help.ES
    E\help.ll      solo si el tercer carácter de LANG es un guion: ll son
                   sus dos primeras letras (con LANG=en-US, E\help.en)

  y lee el primer archivo que se abre. Sin catálogo, o para un mensaje que
  falta en él, sale el texto inglés que HELP lleva incorporado. En Linux,
  un catálogo tiene que ser un archivo normal: una tubería, un dispositivo
  o un directorio no cuentan.

EL FORMATO DEL CATALOGO
  Un catálogo es un archivo de texto con un mensaje por línea: la clave,
  dos puntos y el texto.

    # HELP en español
    0.0:Mostrar un tema de ayuda
    1.0:No se puede ejecutar el programa paginador.

  Una línea con # en la primera columna es un comentario; las líneas vacías
  se saltan. La clave se escribe exactamente como en la tabla de abajo:
  sin espacio delante y sin ceros a la izquierda (00.4 no vale). Todo lo
  que sigue a los primeros dos puntos es el texto, espacios incluidos. Si
  una clave aparece dos veces, vale la última.

  Las claves de HELP y dónde sale cada texto:
    0.0  primera línea del resumen, tras "HELP: "   Mostrar un tema de ayuda
    0.1  título de la línea de uso                  Uso:
    0.2  la palabra del tema en "HELP [ tema ]"     tema
    0.3  título de la lista de variables            Entorno:
    0.4  lo que es PAGER, tras "PAGER: "            Programa para mostrar...
    0.5  lo que es HELPPATH, tras "HELPPATH: "      Directorio de sus...
    0.6  lo que es LANG, tras "LANG: "              Idioma preferido de...
    1.0  la línea de error, tras "HELP: MORE: "     No se puede ejecutar...

  Con el catálogo español, el resumen de /? queda así:

    HELP: Mostrar un tema de ayuda
    Uso:
      HELP [ tema ]
    Entorno:
      PAGER: Programa para mostrar un archivo de texto
      HELPPATH: Directorio de sus archivos de ayuda
      LANG: Idioma preferido de sus archivos de ayuda

  Un texto puede llevar estas secuencias de escape:
    \n     salto de línea
    \t     tabulador
    \\     una barra invertida
    \xHH   el byte de valor hexadecimal HH (\x41 es A)
    \ooo   el byte de valor octal ooo, tres cifras de 0 a 7 (\101 es A)

  Los retornos de carro se ignoran, así que valen líneas CR LF o LF, y
  Ctrl+Z (el byte 1A hexadecimal) termina el archivo: lo que le sigue no se
  lee. La última línea tiene que terminar en un salto de línea; si no, no
  se lee. HELP no convierte nada: los textos van en el juego de caracteres
  del sistema (en DOS y Windows, la página de códigos 437 u 850; para el
  polaco, la 852).

AÑADIR UN IDIOMA
  1. Copie NLS\help.ES a NLS\help.XX, donde XX es el idioma como lo
     escribe LANG, y traduzca los textos que siguen a los dos puntos. No
     cambie las claves (0.0 a 0.6 y 1.0) y termine la última línea con un
     salto de línea.
  2. Copie cada archivo HELP\*.EN al mismo nombre con la extensión XX y
     tradúzcalo, INDEX.XX y HELP.XX incluidos.
  3. Defina LANG=XX y NLSPATH con el directorio NLS.

  El inglés se escribe en ASCII; DE, FR, ES, IT y NL, solo con las letras
  que comparten las páginas de códigos 437 y 850; PT, con las de la 850, y
  PL, con las de la 852. En DOS, el portugués solo se ve bien tras
  CHCP 850 y el polaco tras CHCP 852 (INSTALL.TXT explica cómo).

AÑADIR UN TEMA
  1. Escriba el archivo del tema en cada uno de los ocho idiomas del
     directorio de ayuda: TEMA.EN, TEMA.DE, TEMA.FR, etc., con el nombre en
     mayúsculas y como mucho 8 caracteres antes del punto. Use solo las
     letras que admite la página de códigos del idioma (véase arriba),
     en el juego de caracteres del sistema (UTF-8 en Linux y en el árbol
     de fuentes, que la compilación convierte para DOS y Windows). Cada
     línea tiene como mucho 79 caracteres y el archivo, como mucho 23
     líneas, para que TYPE lo muestre entero en una pantalla de 80x25; un
     tema que necesita más, como CONFIG o FOR, puede ocupar dos pantallas
     (46 líneas) si la lista de las pruebas lo nombra.
  2. La primera línea es "TEMA - lo que hace."; después vienen la sintaxis
     en la notación de DOS, una línea por cada parámetro y modificador,
     dos o tres ejemplos y, en la última línea, los temas relacionados tras
     el encabezado del idioma, como "Vea también:" en español, "See also:"
     en inglés o "Siehe auch:" en alemán.
  3. Añada una línea para él en un grupo del INDEX de cada idioma, en el
     orden de los nombres: dos espacios, el nombre en mayúsculas en 10
     columnas y una breve descripción. La compilación lo añade por sí sola
     a la lista de la A a la Z.
  4. En el árbol de fuentes, ejecute las pruebas: un tema que falta en un
     idioma, o que el índice no recoge, las hace fallar.
