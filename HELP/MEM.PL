MEM - Pokazuje, jak jest używana pamięć i ile jej jest wolnej.

Składnia:
  MEM [/C | /D | /F | /M moduł] [/P]

  /C           Wymienia programy z ich rozmiarami (/CLASSIFY; DOS 5 i nowsze).
  /D           Wymienia programy, sterowniki i dalsze szczegóły (/DEBUG).
  /F           Wymienia wolne bloki pamięci (/FREE; DOS 6 i nowsze).
  /M moduł     Pokazuje bloki pamięci programu (/MODULE; DOS 6 i nowsze).
  /P           Zatrzymuje się po każdym ekranie (/PAGE; DOS 6 i nowsze).

Przykłady:
  MEM
      Pokazuje pamięć konwencjonalną, rozszerzoną (XMS) i poszerzoną (EMS).
  MEM /C /P
      Wymienia programy w pamięci ekran po ekranie (DOS 6 i nowsze).
  MEM /M COMMAND
      Pokazuje pamięć zajmowaną przez COMMAND.COM (DOS 6 i nowsze).

MEM istnieje od DOS 4; długie formy przełączników są w nawiasach.
Tylko w DOS 4 i 5 /P to /PROGRAM, lista załadowanych programów.

Zobacz też: CHKDSK, MORE
