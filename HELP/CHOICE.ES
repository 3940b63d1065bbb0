CHOICE - Pide una de las teclas dadas y devuelve su posición en ERRORLEVEL.

Sintaxis:
  CHOICE [/C[:]teclas] [/N] [/S] [/T[:]tecla,segundos] [texto]

  /C:teclas    Las teclas admitidas; por omisión, S y N (en inglés, Y y N).
  /N           No muestra la lista de teclas ni el signo ? tras el texto.
  /S           Distingue mayúsculas de minúsculas.
  /T:tecla,segundos
               Si no se pulsa nada en esos segundos (0 a 99), toma esa tecla.
  texto        El mensaje, escrito justo delante de las teclas, sin espacio.

Ejemplos:
  CHOICE /C:ABC Elija A, B o C
      Escribe "Elija A, B o C[A,B,C]?" y espera una de esas tres teclas.
  CHOICE /C:SN /T:N,10 Continuar
      Pregunta; si en 10 segundos no hay respuesta, toma la N.

CHOICE existe en DOS 6 y posteriores. Pone ERRORLEVEL según la posición
de la tecla en la lista: 1 la primera, 2 la segunda, etc.; 255 si hay un
error. Con IF ERRORLEVEL, pruebe primero el valor más alto.

Vea también: IF, BATCH, GOTO, PAUSE
