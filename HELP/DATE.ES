DATE - Muestra o establece la fecha del sistema.

Sintaxis:
  DATE [fecha]

  fecha        La nueva fecha, escrita segun la configuracion del pais,
               como mm-dd-yy (EE.UU.), dd.mm.yy (Alemania) o yy-mm-dd
               (Japon). yy puede llevar dos o cuatro cifras (1980 a 2099).
  DATE solo muestra la fecha actual y pide una nueva; pulse ENTRAR para
  dejar la fecha como esta.

Ejemplos:
  DATE                 Muestra la fecha y pide una nueva.
  DATE 12-31-93        Establece el 31 de diciembre de 1993 (formato EE.UU.).
  DATE 31.12.1993      Establece la misma fecha en formato aleman.

La configuracion del pais viene del comando COUNTRY de CONFIG.SYS. Desde
DOS 3.3, DATE tambien ajusta el reloj a pila del ordenador.

Vea tambien: TIME, PROMPT
