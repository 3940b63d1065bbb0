DOSSHELL - Ejecuta programas y maneja archivos con menús, sin teclear comandos.

Sintaxis:
  DOSSHELL [/T[:res[n]] | /G[:res[n]]] [/B]

  /T           Muestra el shell en modo texto.
  /G           Muestra el shell en modo gráfico.
  :res[n]      La resolución: L (baja), M (media) o H (alta); cuanto más
               alta, más líneas. n elige uno de varios modos de ese tipo.
  /B           Muestra el shell en blanco y negro.

Ejemplos:
  DOSSHELL
      Inicia el shell en el modo de pantalla que usó la última vez.
  DOSSHELL /G:L /B
      Lo inicia en modo gráfico de baja resolución, en blanco y negro.

DOS 4 a 6.0 (en DOS 4, un archivo por lotes con modificadores propios);
DOS 6.2 y 6.22 solo lo traen en un disco suplementario. Muestra unidades,
directorios, archivos y una lista de programas y, desde DOS 5, pasa de uno
a otro de los programas iniciados desde él. Salir (menú Archivo) lo cierra.

Vea también: DIR, COPY, MOVE, TREE, EDIT, EGA
