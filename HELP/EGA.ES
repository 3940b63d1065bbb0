EGA - EGA.SYS: conserva la pantalla EGA al pasar de un programa a otro.

Sintaxis:
  DEVICE=[unidad:][ruta]EGA.SYS

Ejemplo:
  DEVICE=C:\DOS\EGA.SYS
      Carga el controlador desde CONFIG.SYS; con DEVICEHIGH, en la memoria
      superior.

El intercambiador de tareas del Shell de DOS (DOSSHELL) mantiene varios
programas y pasa de uno a otro. Con una pantalla EGA necesita EGA.SYS, que
guarda el estado de la pantalla de cada programa y se lo devuelve cuando
este vuelve a tener el control. Una pantalla VGA no lo necesita.

Cargue EGA.SYS antes del controlador del ratón: así este ocupa menos
memoria. EGA.SYS existe en DOS 5 y posteriores y no lleva parámetros.

Vea también: DEVICE, CONFIG, DISPLAY, MODE, DOSSHELL
