POWER - POWER.EXE: oszczędza baterię, gdy programy i urządzenia są bezczynne.

Składnia:
  DEVICE=[dysk:][ścieżka]POWER.EXE [ADV[:MAX|REG|MIN] | STD | OFF] [/LOW]
  POWER [ADV[:MAX|REG|MIN] | STD | OFF]

  ADV:MAX      Oszczędza najwięcej; niektóre programy mogą działać wolniej.
  ADV:REG      Równoważy oszczędność i szybkość; domyślnie, także samo ADV.
  ADV:MIN      Oszczędza mniej, dla programów zbyt wolnych przy innych.
  STD          Używa tylko własnego zarządzania energią komputera (APM).
  OFF          Wyłącza zarządzanie energią.
  /LOW         Umieszcza sterownik w pamięci konwencjonalnej, nie w górnej.

Przykłady:
  DEVICE=C:\DOS\POWER.EXE
      W CONFIG.SYS: ładuje menedżer energii z ustawieniem ADV:REG.
  POWER ADV:MAX
      W wierszu poleceń: odtąd oszczędza tyle energii, ile się da.

POWER: DOS 6 i nowsze, dla komputerów przenośnych z APM (Advanced
Power Management). Samo POWER podaje stan; jako polecenie wymaga sterownika.

Zobacz też: DEVICE, CONFIG
