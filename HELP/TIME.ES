TIME - Muestra o establece la hora del sistema.

Sintaxis:
  TIME [hora]

  hora         La nueva hora como hh:mm[:ss[.xx]]: horas de 0 a 23,
               minutos y, si se desea, segundos y centesimas de segundo.
  TIME solo muestra la hora actual y pide una nueva; pulse ENTRAR para
  dejar la hora como esta.

Ejemplos:
  TIME                 Muestra la hora y pide una nueva.
  TIME 14:30           Pone la hora en las dos y media de la tarde.
  TIME 8:05:30         Pone la hora en las 8 horas, 5 minutos y 30 segundos.

Los separadores dependen de la configuracion del pais (COUNTRY en
CONFIG.SYS); algunas versiones aceptan tambien una hora de 12 horas con a
o p. Desde DOS 3.3, TIME tambien ajusta el reloj a pila del ordenador.

Vea tambien: DATE, PROMPT
