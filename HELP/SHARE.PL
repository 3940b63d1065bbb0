SHARE - Ładuje współdzielenie i blokowanie plików, potrzebne sieciom i Windows.

Składnia:
  SHARE [/F:miejsce] [/L:blokady]

  /F:miejsce   Bajty na nazwy otwartych plików (domyślnie 2048).
  /L:blokady   Ile blokad może istnieć naraz (domyślnie 20).

Przykłady:
  SHARE /L:500
      Ładuje SHARE z miejscem na 500 blokad.
  INSTALL=C:\DOS\SHARE.EXE /F:4096 /L:500
      Ładuje SHARE z CONFIG.SYS, z większym miejscem na nazwy i blokady.

SHARE istnieje od DOS 3. Raz załadowany zostaje w pamięci do
ponownego startu komputera. Pozwala DOS sprawdzać, jak każdy program
otwiera plik, by dwa programy nie zepsuły wspólnego pliku, i pozwala
programowi zablokować części pliku dla siebie.

Zobacz też: INSTALL, CONFIG
