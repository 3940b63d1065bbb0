AUTOEXEC - AUTOEXEC.BAT: el archivo por lotes que DOS ejecuta al arrancar.

Un C:\AUTOEXEC.BAT típico de DOS 6:
  @ECHO OFF                No muestra los comandos que siguen.
  PROMPT $P$G              El símbolo del sistema muestra unidad y directorio.
  PATH C:\DOS;C:\WINDOWS   Dónde busca DOS los programas.
  SET TEMP=C:\TEMP         Dónde dejan los programas sus archivos temporales.
  LH C:\DOS\SMARTDRV.EXE   Carga la caché de disco en la memoria superior.
  LH C:\MOUSE\MOUSE.COM    El controlador del ratón, de su propio disco.
  LH C:\DOS\DOSKEY         Recupera y edita los comandos escritos antes.

AUTOEXEC.BAT está en el directorio raíz del disco de arranque. COMMAND.COM
lo ejecuta una vez, tras CONFIG.SYS, porque arranca con /P (como siempre,
salvo que SHELL diga otra cosa); si falta, DOS pide la fecha y la hora. Es
un archivo por lotes como cualquier otro: modifíquelo con EDIT; los cambios
surten efecto en el arranque siguiente. LH (DOS 5 y posteriores) necesita
DOS=UMB. DOS 6 y posteriores: F5, mientras DOS muestra su mensaje de
inicio, salta CONFIG.SYS y AUTOEXEC.BAT; F8 pregunta por cada línea de
CONFIG.SYS y luego si se ejecuta AUTOEXEC.BAT (DOS 6.2 y posteriores: por
cada una de sus líneas). Tras un menú de CONFIG.SYS, %CONFIG% guarda el
nombre del bloque elegido: con GOTO %CONFIG%, cada opción ejecuta su parte.

Vea también: BATCH, CONFIG, PATH, PROMPT, SET, LH, DOSKEY, SMARTDRV, SHELL
