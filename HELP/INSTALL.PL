INSTALL - Ładuje program rezydentny podczas czytania CONFIG.SYS.

Składnia:
  INSTALL=[dysk:][ścieżka]nazwa [parametry]

  [dysk:][ścieżka]nazwa
               Program do załadowania, z rozszerzeniem (.COM lub .EXE).
  parametry    To, co program przyjmuje w wierszu poleceń.

Przykłady:
  INSTALL=C:\DOS\KEYB.COM GR,,C:\DOS\KEYBOARD.SYS
      Ładuje niemiecki układ klawiatury.
  INSTALL=C:\DOS\SHARE.EXE
      Ładuje współdzielenie plików, zanim jakikolwiek program wystartuje.

INSTALL istnieje od DOS 4. Nadaje się dla KEYB, NLSFUNC, SHARE
i FASTOPEN. Wiersze INSTALL wykonują się po wszystkich wierszach DEVICE,
bez względu na ich miejsce w CONFIG.SYS, a przed interpreterem poleceń.
Tak załadowany program nie dostaje środowiska: ten, który potrzebuje PATH
lub innych zmiennych, należy do AUTOEXEC.BAT. Trafia do pamięci
konwencjonalnej; do pamięci górnej użyj LH w AUTOEXEC.BAT.

Zobacz też: CONFIG, DEVICE, LH, KEYB, NLSFUNC, SHARE, FASTOPEN
