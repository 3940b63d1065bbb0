QBASIC - Pozwala pisać programy w języku BASIC i je uruchamiać.

Składnia:
  QBASIC [[/RUN] [dysk:][ścieżka]plik] [/B] [/EDITOR] [/G] [/H] [/MBF] [/NOHI]

  plik         Program do załadowania; bez rozszerzenia przyjmuje się .BAS.
  /RUN         Uruchamia program zaraz po załadowaniu.
  /B           Wyświetla QBASIC w czerni i bieli.
  /EDITOR      Otwiera tylko edytor tekstu, ten, który pokazuje EDIT.
  /G           Pisze na ekran CGA z pełną szybkością.
  /H           Pokazuje tyle wierszy, ile zmieści ekran.
  /MBF         CVS, CVD, MKS$ i MKD$ używają starego formatu Microsoft Binary.
  /NOHI        Dostosowuje QBASIC do ekranu z 8 kolorami zamiast 16.

Przykład:
  QBASIC /RUN C:\BASIC\SUMY.BAS
      Ładuje SUMY.BAS i uruchamia go; Shift+F5 uruchamia go znów od początku.

QBASIC jest w DOS od 5 do 6.22; program działa tylko w nim, bo nie tworzy on
plików .EXE. EDIT tych wersji uruchamia QBASIC.EXE jako swój edytor i zawodzi,
jeśli QBASIC.EXE nie ma w katalogu bieżącym, katalogu EDIT ani na PATH.

Zobacz też: EDIT, DEBUG
