CTTY - Pasa el control del ordenador a otro dispositivo, p. ej. COM1.

Sintaxis:
  CTTY dispositivo

  dispositivo  El dispositivo que hace de teclado y pantalla: COM1, COM2,
               COM3, COM4, AUX o, para volver a la consola normal, CON.

Ejemplos:
  CTTY COM1
      Recibe los comandos de un terminal conectado al primer puerto serie
      y le envía las respuestas.
  CTTY CON
      Escrito en ese terminal, devuelve el control al teclado y la
      pantalla del ordenador.

CTTY existe en DOS 2 y posteriores. Ajuste antes el puerto con MODE. Solo
los programas que leen y escriben a través de DOS usan el dispositivo
nuevo; los que van directamente al teclado o a la pantalla, no. Si en el
puerto no hay ningún terminal, el ordenador deja de responder hasta que
se reinicia.

Vea también: MODE, COMMAND
