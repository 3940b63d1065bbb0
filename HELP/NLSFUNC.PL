NLSFUNC - Ładuje obsługę kraju, potrzebną CHCP do zmiany stron kodowych.

Składnia:
  NLSFUNC [[dysk:][ścieżka]plik]

  [dysk:][ścieżka]plik
               Plik danych kraju, COUNTRY.SYS. Bez niego NLSFUNC używa
               pliku wskazanego przez COUNTRY= w CONFIG.SYS, a w innym razie
               COUNTRY.SYS z katalogu głównego dysku startowego.

Przykłady:
  NLSFUNC C:\DOS\COUNTRY.SYS
      Ładuje obsługę kraju z danymi z C:\DOS\COUNTRY.SYS.
  INSTALL=C:\DOS\NLSFUNC.EXE C:\DOS\COUNTRY.SYS
      Robi to samo z CONFIG.SYS (DOS 4 i nowsze).

NLSFUNC istnieje od DOS 3.3. Zostaje w pamięci, więc ładuj go raz.
Potem CHCP przełącza każde urządzenie przygotowane na strony kodowe: ekran
(przez DISPLAY.SYS i MODE CP PREPARE) i klawiaturę (przez KEYB).

Zobacz też: CHCP, COUNTRY, KEYB, MODE, INSTALL, DISPLAY
