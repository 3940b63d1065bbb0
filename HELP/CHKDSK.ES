CHKDSK - Comprueba un disco y muestra un informe de estado.

Sintaxis:
  CHKDSK [unidad:][[ruta]nombre_archivo] [/F] [/V]

  unidad:      La unidad que se comprueba; si se omite, la unidad actual.
  [ruta]nombre_archivo
               El archivo o archivos cuya fragmentacion se comprueba; se
               admiten comodines (* y ?).
  /F           Corrige los errores encontrados en el disco.
  /V           Muestra el nombre de cada archivo mientras se comprueba.

Ejemplos:
  CHKDSK                 Comprueba la unidad actual.
  CHKDSK A: /F           Comprueba la unidad A: y corrige sus errores.
  CHKDSK C:\*.*          Lista los archivos fragmentados de C:\.

Sin /F, CHKDSK solo informa de los errores y no cambia nada. Con /F puede
guardar las cadenas perdidas como archivos FILEnnnn.CHK en la raiz.
CHKDSK no comprueba unidades de red ni unidades SUBST o JOIN.

Vea tambien: FORMAT, DIR, VOL, MEM
