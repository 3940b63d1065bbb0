VERIFY - Activa o desactiva la comprobacion de los datos escritos.

Sintaxis:
  VERIFY [ON | OFF]

  ON           Tras cada escritura en un disco, DOS comprueba que los
               datos se escribieron bien y se pueden leer. La escritura
               se vuelve mas lenta.
  OFF          Desactiva la comprobacion (el valor al iniciarse DOS).
  VERIFY solo indica si la comprobacion esta activada (ON) o no (OFF).

Ejemplos:
  VERIFY ON            Activa la comprobacion.
  VERIFY OFF           Desactiva la comprobacion.
  VERIFY               Muestra el valor actual.

La comprobacion no compara los datos con el original; solo asegura que se
pueden volver a leer. COPY /V y XCOPY /V comprueban una sola copia.

Vea tambien: COPY, XCOPY
