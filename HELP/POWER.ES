POWER - POWER.EXE: ahorra batería con programas y dispositivos inactivos.

Sintaxis:
  DEVICE=[unidad:][ruta]POWER.EXE [ADV[:MAX|REG|MIN] | STD | OFF] [/LOW]
  POWER [ADV[:MAX|REG|MIN] | STD | OFF]

  ADV:MAX      Ahorra lo máximo; algunos programas pueden ir más lentos.
  ADV:REG      Equilibra ahorro y velocidad; valor por omisión, igual que ADV.
  ADV:MIN      Ahorra menos, si un programa va demasiado lento con MAX o REG.
  STD          Usa solo la gestión de energía del ordenador (APM), si la tiene.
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
