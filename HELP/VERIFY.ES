VERIFY - Decide si DOS comprueba lo que escribe en los discos.

Sintaxis:
  VERIFY [ON | OFF]

  ON           Tras cada escritura en un disco, DOS comprueba que los datos
               se escribieron bien y se pueden leer; escribir es más lento.
  OFF          Sin esa comprobación (el valor al arrancar DOS).
  VERIFY sin parámetros indica si la comprobación está en ON o en OFF.

Ejemplos:
  VERIFY ON
      Activa la comprobación.
  VERIFY
      Muestra el valor actual.

La comprobación no compara los datos con el original; solo asegura que se
pueden volver a leer. COPY /V y XCOPY /V la hacen para una sola copia.

Vea también: COPY, XCOPY
