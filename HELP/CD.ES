CD - Indica el directorio de trabajo de una unidad o pasa a otro.

Sintaxis:
  CD [unidad:][ruta]
  CD..

  unidad:      La unidad; CD unidad: muestra su directorio actual.
  ruta         El directorio al que se pasa; \ sin más es el directorio raíz.
  ..           El directorio padre del actual.
  CD sin parámetros muestra la unidad y el directorio actuales.

Ejemplos:
  CD \DOS
      Pasa al directorio DOS del directorio raíz.
  CD..
      Sube al directorio padre.
  CD A:
      Muestra el directorio actual de la unidad A.

CD no cambia de unidad; para ello escriba la letra de la unidad seguida
de dos puntos (por ejemplo A:).

Vea también: CHDIR, MD, RD, DIR, TREE
