TIME - Muestra la hora que lleva el ordenador o le pone otra.

Sintaxis:
  TIME [hora]

  hora         La nueva hora como hh:mm[:ss[.cc]]: horas de 0 a 23,
               minutos y, si se desea, segundos y centésimas de segundo.
  TIME sin parámetros muestra la hora actual y pide otra; pulse Intro
  para dejarla como está.

Ejemplos:
  TIME
      Muestra la hora y pide una nueva.
  TIME 14:30
      Pone el reloj en las dos y media de la tarde.
  TIME 8:05:30
      Pone el reloj en las 8 horas, 5 minutos y 30 segundos.

Los separadores dependen del país configurado (COUNTRY en CONFIG.SYS);
algunas versiones aceptan también la hora de 12 horas con a o p. En
DOS 3.3 y posteriores, TIME pone también en hora el reloj a pila.

Vea también: DATE, PROMPT
