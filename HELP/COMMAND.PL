COMMAND - Uruchamia nową kopię interpretera poleceń, COMMAND.COM.

Składnia:
  COMMAND [[dysk:]ścieżka] [urządzenie] [/E:rozmiar] [/P [/MSG]] [/Y]
          [/C|/K polecenie]

  [dysk:]ścieżka Gdzie leży COMMAND.COM, by doładować część przejściową.
  urządzenie   Urządzenie wejścia i wyjścia zamiast CON, jak przy CTTY.
  /E:rozmiar   Rozmiar środowiska w bajtach, 160 do 32768 (domyślnie 256).
  /P           Stały: wykonuje AUTOEXEC.BAT; EXIT go nie kończy (zob. SHELL).
  /MSG         Przechowuje komunikaty błędów w pamięci (z /P; DOS 4 i nowsze).
  /C polecenie Wykonuje polecenie, po czym kończy ten interpreter.
  /K polecenie Wykonuje polecenie i pozostaje (DOS 6 i nowsze).
  /Y           Wykonuje krokowo plik wsadowy z /C lub /K (DOS 6.2 i nowsze).

Przykłady:
  COMMAND /C ZAPISZ.BAT
      Wykonuje ZAPISZ.BAT w drugim interpreterze, po czym wraca do tego.
  COMMAND /E:1024
      Drugi interpreter z większym środowiskiem (jego kopią: zmiany w nim
      przepadają przy EXIT, które go opuszcza).

Zobacz też: SHELL, EXIT, CALL, SET, CTTY
