DATE - Muestra la fecha que lleva el ordenador o le pone otra.

Sintaxis:
  DATE [fecha]

  fecha        La nueva fecha, en el orden que fija el país configurado:
               dd-mm-aa (España), mm-dd-aa (EE. UU.) o aa-mm-dd (Japón).
               El año, con dos o cuatro cifras, va de 1980 a 2099.
  DATE sin parámetros muestra la fecha actual y pide otra; pulse Intro
  para dejarla como está.

Ejemplos:
  DATE
      Muestra la fecha y pide una nueva.
  DATE 31-12-93
      Pone el 31 de diciembre de 1993 en el formato de España.
  DATE 12-31-93
      Pone la misma fecha en el formato de EE. UU.

El país se fija con el comando COUNTRY de CONFIG.SYS. En DOS 3.3 y
posteriores, DATE ajusta también la fecha del reloj a pila del ordenador.

Vea también: TIME, PROMPT
