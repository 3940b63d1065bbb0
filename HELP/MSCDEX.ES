MSCDEX - Da una letra a la unidad de CD-ROM, para que DOS lea sus discos.

Sintaxis:
  MSCDEX /D:nombre [/D:nombre2 ...] [/L:letra] [/M:búferes] [/E] [/V] [/S] [/K]

  /D:nombre    El nombre dado al controlador del CD-ROM con su propio /D:.
  /L:letra     Letra de la primera unidad de CD-ROM; las demás siguen en orden.
  /M:búferes   Cuántos búferes de sectores usa; con más, puede leer más rápido.
  /E           Pone los búferes de sectores en memoria expandida (EMS), si hay.
  /V           Muestra al cargarse cuánta memoria ocupa.
  /S           Comparte la unidad en una red de Windows para Trabajo en Grupo.
  /K           Lee discos cuyo nombre de volumen está en japonés (kanji).

Ejemplo:
  DEVICE=C:\CDROM\CDROM.SYS /D:MSCD001
  C:\DOS\MSCDEX.EXE /D:MSCD001 /L:E
      La primera línea, en CONFIG.SYS, carga el controlador del fabricante;
      la segunda, en AUTOEXEC.BAT, da la letra E: a la unidad MSCD001.

Residente (con LH, en memoria superior); DOS 6 y posteriores. LASTDRIVE debe
abarcar sus letras. Cárguelo antes que SMARTDRV (DOS 6.2): así el CD usa caché.

Vea también: DEVICE, CONFIG, LASTDRIV, SMARTDRV, LH
