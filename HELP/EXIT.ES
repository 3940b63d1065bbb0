EXIT - Cierra un intérprete de comandos secundario y vuelve a quien lo abrió.

Sintaxis:
  EXIT

  EXIT no necesita parámetros. Cierra un intérprete de comandos abierto por
  un programa (una salida temporal a DOS), uno iniciado al escribir
  COMMAND, o uno iniciado con COMMAND /C mientras ejecuta un archivo por
  lotes.

Ejemplos:
  EXIT
      Vuelve al programa que abrió este intérprete de comandos.
  COMMAND
      Abre un segundo intérprete de comandos; EXIT vuelve al primero.
  COMMAND /C GUARDA.BAT
      Ejecuta GUARDA.BAT en un segundo intérprete; un EXIT dentro de
      GUARDA.BAT termina el archivo por lotes y ese intérprete.

El primer intérprete de comandos, cargado al arrancar DOS, es permanente
(COMMAND /P): en él, EXIT no hace nada.

Vea también: COMMAND, CALL, GOTO, BREAK
