SHIFT - Desplaza un lugar los parametros de un archivo por lotes.

Sintaxis:
  SHIFT

  SHIFT no necesita parametros. Despues, %0 contiene lo que habia en %1,
  %1 lo que habia en %2, etc.; %9 recibe el decimo parametro, si existe.

Ejemplos:
  SHIFT
    Descarta el antiguo %0 y desplaza cada parametro un lugar.
  IF NOT "%1"=="" GOTO NEXT
    Despues de SHIFT: vuelve a :NEXT mientras queden parametros, p. ej.
    para ejecutar COPY %1 A: una vez por cada parametro.

Asi un archivo por lotes puede usar mas de nueve parametros. Un
parametro que ha salido por el desplazamiento no se puede recuperar.

Vea tambien: CALL, FOR, IF, GOTO
