LABEL - Crea, cambia o elimina la etiqueta de volumen de un disco.

Sintaxis:
  LABEL [unidad:][etiqueta]

  unidad:      La unidad cuya etiqueta se cambia; si se omite, la unidad
               actual.
  etiqueta     La nueva etiqueta, de 11 caracteres como maximo.

Ejemplos:
  LABEL A:BACKUP         Pone la etiqueta BACKUP al disco de la unidad A:.
  LABEL                  Cambia o elimina la etiqueta de la unidad actual.

Sin etiqueta, LABEL muestra la actual y pide una nueva; si solo pulsa
ENTRAR, pregunta si se debe eliminar la etiqueta actual.
Una etiqueta no puede contener * ? / \ | . , ; : + = [ ] < > ni ".
LABEL no funciona en unidades de red ni en unidades SUBST o JOIN.

Vea tambien: VOL, FORMAT, DIR
