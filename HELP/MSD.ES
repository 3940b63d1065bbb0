MSD - Examina el ordenador e informa de su memoria, puertos y dispositivos.

Sintaxis:
  MSD [/B] [/I]
  MSD [/I] /F[unidad:][ruta]archivo | /P[unidad:][ruta]archivo
      | /S[[unidad:][ruta]archivo]

  /B           Muestra MSD en blanco y negro.
  /I           No detecta el hardware al empezar, si MSD se bloquea al hacerlo.
  /F           Como /P, pero antes pide nombre, dirección y comentarios.
  /P           Escribe un informe completo en el archivo, sin preguntar nada.
  /S           Escribe un resumen en el archivo o, si no se da, en la pantalla.

Ejemplos:
  MSD
      Muestra los apartados: una letra resaltada abre uno; F3 sale.
  MSD /PC:\INFORME.TXT
      Escribe un informe completo de este ordenador en C:\INFORME.TXT.

Viene con MS-DOS 6 y posteriores y con Windows 3.1; es más exacto sin Windows.
El menú Archivo muestra CONFIG.SYS, AUTOEXEC.BAT y los .INI de Windows.

Vea también: MEM, MEMMAKER, CONFIG
