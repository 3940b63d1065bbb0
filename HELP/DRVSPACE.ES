DRVSPACE - DriveSpace: comprime una unidad para que quepan más archivos.

Sintaxis:
  DRVSPACE [/comando [unidad:] [modificadores]]
  DEVICE=[unidad:][ruta]DRVSPACE.SYS /MOVE

  (nada)       El programa a pantalla completa; la primera vez, lo instala.
  /COMPRESS u: Comprime la unidad u: con sus archivos; /NEWDRIVE=e: da la
               letra de la unidad anfitriona, /RESERVE=n los MB sin comprimir.
  /CREATE u:   Crea una unidad comprimida nueva y vacía con el espacio libre
               de la unidad u:, de /SIZE=n MB o dejando libres /RESERVE=n MB.
  /SIZE=n u:   Agranda o reduce una unidad comprimida (n en MB).
  /DEFRAGMENT  Reúne al final el espacio libre de una unidad comprimida.
  /MOUNT u:    Monta (pone en uso) un disquete o archivo de volumen comprimido.
  /UNMOUNT u:  Desmonta una unidad comprimida hasta el próximo /MOUNT.
  /INFO u:     Muestra el espacio usado y libre y la relación de compresión.
  /LIST        Lista las unidades, comprimidas o no.
  /RATIO=r.r   La relación que DOS supone para calcular el espacio libre.
  /FORMAT u:   Borra todos los archivos de una unidad comprimida.
  /DELETE u:   Elimina una unidad comprimida con todos sus archivos; no la C.
  /UNCOMPRESS  Descomprime una unidad, si cabe en su unidad anfitriona.

Ejemplos:
  DRVSPACE /COMPRESS C:
      Comprime la unidad C; su unidad anfitriona, que guarda el archivo de
      volumen comprimido, recibe otra letra.
  DRVSPACE /MOUNT A:
      Hace legibles los archivos del disquete comprimido de la unidad A.

DOS 6.22; sustituye al DBLSPACE de DOS 6.0 y 6.2. Una unidad comprimida es un
archivo oculto de su unidad anfitriona, DRVSPACE.000, leído por DRVSPACE.BIN,
que DOS carga antes de CONFIG.SYS; la línea DRVSPACE.SYS /MOVE lleva
DRVSPACE.BIN a su sitio definitivo (con DEVICEHIGH, a la memoria superior).
Cuánto más cabe depende de los archivos: suele caber alrededor del doble; los
que ya están comprimidos no ganan nada. Ctrl+F5 o Ctrl+F8 al arrancar omiten
DRVSPACE.BIN. SCANDISK revisa y repara las unidades comprimidas. Haga una
copia de seguridad antes de comprimir.

Vea también: DBLSPACE, SCANDISK, CHKDSK, DEFRAG, CONFIG, DEVICE
