PRINT - Imprime archivos de texto mientras se sigue trabajando.

Sintaxis:
  PRINT [/D:puerto] [/B:tamaño] [/U:t1] [/M:t2] [/S:t3] [/Q:n] [/T]
        [[unidad:][ruta]nombre_archivo ...] [/C] [/P]

  /D:puerto    La impresora: LPT1 (PRN, por omisión), LPT2, COM1...
  /B:tamaño    Bytes del búfer de impresión (512 por omisión).
  /U: /M: /S:  Tiempos de la impresión de fondo, en pulsos de reloj.
  /Q:n         Cuántos archivos caben en la cola, de 4 a 32 (10 por omisión).
  /T           Vacía la cola de impresión.
  /C /P        Quita de la cola, o añade, el archivo anterior y los siguientes.

Ejemplos:
  PRINT /D:LPT1 CARTA.TXT INFORME.TXT
      Carga PRINT y pone dos archivos en la cola de LPT1.
  PRINT
      Muestra los archivos que esperan en la cola.

PRINT (DOS 2 y posteriores) queda residente: /D, /B, /U, /M, /S y /Q solo
valen al cargarlo, la primera vez. No cambie ni borre un archivo en cola.

Vea también: TYPE, MODE, GRAPHICS
