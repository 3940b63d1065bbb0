DOSSHELL - Ejecuta programas y maneja archivos con menús, sin teclear comandos.

Sintaxis:
  DOSSHELL [/T[:res[n]] | /G[:res[n]]] [/B]

  /T           Muestra el shell en modo texto.
  /G           Muestra el shell en modo gráfico.
  :res[n]      La resolución: L (baja), M (media) o H (alta); cuanto más
               alta, más líneas. n elige uno de varios modos de ese tipo.
  /B           Pantalla en blanco y negro (monitor monocromo).

Ejemplos:
  DOSSHELL
      Inicia el shell en el modo de pantalla que usó la última vez.
  DOSSHELL /G:L /B
      Lo inicia en modo gráfico de baja resolución, en blanco y negro.

DOS 4 y 5 (en DOS 4, un archivo por lotes con modificadores propios); DOS 6
solo lo trae en su disco suplementario. El shell muestra unidades,
directorios y archivos, guarda una lista de programas y, en DOS 5, cambia
entre los programas iniciados desde él. Salir, en el menú Archivo, lo cierra.

Vea también: DIR, COPY, MOVE, TREE, EDIT
