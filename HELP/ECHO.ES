ECHO - Escribe un mensaje en la pantalla, o decide si se ven los comandos.

Sintaxis:
  ECHO [ON | OFF]
  ECHO [mensaje]
  ECHO.

  ON           Muestra los comandos del archivo por lotes al ejecutarlos.
  OFF          Ejecuta los comandos sin mostrarlos.
  mensaje      El texto que se escribe en la pantalla.
  .            Un punto pegado a ECHO, sin espacio, escribe una línea vacía.
  ECHO sin parámetros indica si el eco está activado o desactivado.

Ejemplos:
  @ECHO OFF
      Desactiva el eco; la @ oculta también esta misma línea.
  ECHO Inserte el disquete de copia en la unidad A:
      Escribe ese aviso en la pantalla.

Una @ delante de un comando oculta esa línea del archivo por lotes (DOS 3.3
y posteriores). Los signos < > | de un mensaje se toman por redirección.

Vea también: REM, PAUSE, CALL, IF
