DBLSPACE - DoubleSpace: comprime una unidad para que quepan más archivos.

Sintaxis:
  DBLSPACE [/comando [unidad:] [modificadores]]
  DEVICE=[unidad:][ruta]DBLSPACE.SYS /MOVE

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
  /CHKDSK [/F] Revisa una unidad comprimida; /F la repara (DOS 6.0).
  /UNCOMPRESS  Descomprime de nuevo una unidad comprimida (DOS 6.2).

Ejemplos:
  DBLSPACE /COMPRESS C:
      Comprime la unidad C; su unidad anfitriona, que guarda el archivo de
      volumen comprimido, recibe otra letra.
  DBLSPACE /MOUNT A:
      Hace legibles los archivos del disquete comprimido de la unidad A.

DOS 6.0 y 6.2; DOS 6.22 trae DRVSPACE en su lugar. Una unidad comprimida es un
archivo oculto de su unidad anfitriona, DBLSPACE.000, leído por DBLSPACE.BIN,
que DOS carga antes de CONFIG.SYS; la línea DBLSPACE.SYS /MOVE lleva
DBLSPACE.BIN a su sitio definitivo (con DEVICEHIGH, a la memoria superior).
Cuánto más cabe depende de los archivos: suele caber alrededor del doble; los
que ya están comprimidos no ganan nada. Ctrl+F5 o Ctrl+F8 al arrancar omiten
DBLSPACE.BIN (DOS 6.2). En DOS 6.2, SCANDISK revisa las unidades comprimidas.
Haga una copia de seguridad antes de comprimir.

Vea también: DRVSPACE, SCANDISK, CHKDSK, DEFRAG, CONFIG, DEVICE
