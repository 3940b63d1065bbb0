CD - Muestra o cambia el directorio actual.

Sintaxis:
  CD [unidad:][ruta]
  CD..

  unidad:      La unidad cuyo directorio actual se muestra o se cambia.
  ruta         El directorio al que se cambia; \ solo es el directorio raiz.
  ..           El directorio padre del directorio actual.
  CD solo muestra la unidad y el directorio actuales; CD unidad: muestra
  el directorio actual de esa unidad.

Ejemplos:
  CD \DOS      Cambia al directorio DOS del directorio raiz.
  CD..         Cambia al directorio padre.
  CD A:        Muestra el directorio actual de la unidad A.

CD no cambia la unidad actual; para ello, escriba la letra de la unidad
seguida de dos puntos (por ejemplo A:).

Vea tambien: CHDIR, MD, RD, DIR, TREE
