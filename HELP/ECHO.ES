ECHO - Muestra un mensaje, o activa o desactiva la presentacion de comandos.

Sintaxis:
  ECHO [ON | OFF]
  ECHO [mensaje]
  ECHO.

  ON        Muestra cada comando de un archivo por lotes antes de ejecutarlo.
  OFF       Ejecuta los comandos sin mostrarlos.
  mensaje   El texto que se muestra en la pantalla.
  .         Un punto justo tras ECHO, sin espacio, muestra una linea vacia.

Ejemplos:
  @ECHO OFF
    Desactiva la presentacion; la @ oculta tambien esta misma linea.
  ECHO *** BACKUP ***
  ECHO.

ECHO solo indica si la presentacion esta activada o no. Una @ delante de
un comando de un archivo por lotes oculta esa linea (DOS 3.3 y
posteriores). Los signos < > | de un mensaje se leen como redireccion.

Vea tambien: REM, PAUSE, CALL, IF
