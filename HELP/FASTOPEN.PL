FASTOPEN - Pamięta, gdzie leżą niedawno otwarte pliki, by szybciej je otwierać.

Składnia:
  FASTOPEN dysk:[[=]n] [dysk:[[=]n] ...] [/X]

  dysk:        Dysk twardy, którego pliki mają być zapamiętywane.
  n            Ile plików pamiętać, 10 do 999 (domyślnie 48).
  /X           Przechowuje listę w pamięci poszerzonej (EMS).

Przykłady:
  FASTOPEN C:=100
      Pamięta miejsca 100 ostatnio otwartych plików na dysku C.
  INSTALL=C:\DOS\FASTOPEN.EXE C:=100
      Tak samo ładuje FASTOPEN z CONFIG.SYS (DOS 4 i nowsze).

FASTOPEN istnieje od DOS 3.3. Zostaje w pamięci, więc ładuj go raz;
działa tylko na dyskach twardych, nie na dyskietkach ani dyskach sieciowych.
Nie uruchamiaj DEFRAG ani innego programu przenoszącego pliki, gdy FASTOPEN
jest załadowany.

Zobacz też: INSTALL, DEFRAG, SMARTDRV, BUFFERS
