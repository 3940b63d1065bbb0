EXIT - Sale de un segundo interprete de comandos y vuelve a quien lo llamo.

Sintaxis:
  EXIT

  EXIT no necesita parametros. Termina un interprete de comandos iniciado
  por un programa (una "shell de DOS"), uno iniciado al escribir COMMAND,
  o uno iniciado con COMMAND /C mientras ejecuta un archivo por lotes.

Ejemplos:
  EXIT
    Vuelve al programa que inicio este interprete de comandos.
  COMMAND
    Inicia un segundo interprete de comandos; EXIT vuelve al primero.
  COMMAND /C SAVE.BAT
    Ejecuta SAVE.BAT en un segundo interprete de comandos; EXIT en
    SAVE.BAT termina el archivo por lotes y ese interprete.

El primer interprete de comandos, cargado al iniciar DOS, es permanente
(COMMAND /P): EXIT no hace nada en el.

Vea tambien: CALL, GOTO, BREAK
