POWER - POWER.EXE: ahorra batería mientras el ordenador está inactivo.

Sintaxis:
  DEVICE=[unidad:][ruta]POWER.EXE [ADV[:MAX|REG|MIN] | STD | OFF] [/LOW]
  POWER [ADV[:MAX|REG|MIN] | STD | OFF]

  ADV:MAX      Ahorra lo máximo; algunos programas pueden ir más lentos.
  ADV:REG      Equilibra ahorro y velocidad; valor por omisión, igual que ADV.
  ADV:MIN      Ahorra menos, para programas lentos con los otros ajustes.
  STD          Usa solo la gestión de energía del propio ordenador (APM).
  OFF          Desactiva la gestión de energía.
  /LOW         Carga el controlador en memoria convencional, no en la superior.

Ejemplos:
  DEVICE=C:\DOS\POWER.EXE
      En CONFIG.SYS: carga el administrador de energía con ADV:REG.
  POWER ADV:MAX
      En el símbolo del sistema: desde ahora ahorra todo lo posible.

DOS 6 y posteriores, para portátiles con APM (Advanced Power Management).
Sin parámetros muestra el ajuste; como comando necesita el controlador.

Vea también: DEVICE, CONFIG
