DEBUG - Examina y modifica memoria, archivos y discos; prueba programas.

Sintaxis:
  DEBUG [[unidad:][ruta]nombre_archivo [parámetros]]

  nombre_archivo
               El archivo que se carga en memoria y los parámetros que recibe.

Comandos tras el guion (-) de DEBUG; todos los números, en hexadecimal:
  A [dir]      Ensambla instrucciones del 8086/8088 a partir de dir.
  C rango dir  Compara dos zonas de memoria.
  D [rango]    Muestra la memoria, en hexadecimal y como texto.
  E dir lista  Escribe bytes en la memoria; sin lista, los pide uno a uno.
  F rango lista
               Llena una zona de memoria con los valores de la lista.
  G [=dir] [dir...]
               Ejecuta el programa desde =dir y para en las otras dir.
  H n1 n2      Muestra la suma y la diferencia de dos números.
  I puerto     Lee un byte de un puerto; O puerto byte envía uno.
  L [dir]      Carga el archivo nombrado con N; L dir unidad sector número
               lee sectores de un disco (unidad 0 es A:, 1 es B:...).
  M rango dir  Copia una zona de memoria en otra.
  N nombre     Da el nombre del archivo que usarán L y W.
  P [=dir] [n] Ejecuta n instrucciones, sin entrar en las llamadas.
  Q            Sale de DEBUG sin guardar nada.
  R [registro] Muestra los registros, o cambia uno.
  S rango lista
               Busca bytes o un texto en una zona de memoria.
  T [=dir] [n] Ejecuta n instrucciones una a una, mostrando los registros.
  U [rango]    Desensambla: muestra el código como instrucciones.
  W [dir]      Escribe BX:CX bytes en el archivo de N; W dir unidad sector
               número escribe sectores. ¡Puede destruir el disco!
  XA XD XM XS  Memoria expandida: pide, libera y asigna páginas, y muestra
               su estado (DOS 4 y posteriores).
  ?            Lista los comandos (DOS 5 y posteriores).

Ejemplos:
  DEBUG PRUEBA.COM
      Carga PRUEBA.COM; después, U lo desensambla y T lo ejecuta paso a paso.
  D 40:0 L 10
      Dentro de DEBUG: muestra 16 bytes de la zona de datos de la BIOS.

DEBUG existe en todas las versiones. Un rango es dir dir, o dir L longitud.
Un archivo .COM se carga en CS:0100; lo cambiado solo llega al disco con W.

Vea también: EDIT, EDLIN, MEM, EXE2BIN
