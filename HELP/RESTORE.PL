RESTORE - Odtwarza pliki z kopii BACKUP do katalogów, skąd pochodzą.

Składnia:
  RESTORE dysk1: dysk2:[ścieżka[nazwa]] [/S] [/P] [/B:data] [/A:data]
          [/E:czas] [/L:czas] [/M] [/N] [/D]

  dysk1:       Dysk z kopią zapasową.
  dysk2:       Dysk docelowy; ścieżka i nazwa (też * i ?) wybierają pliki.
  /S           Odtwarza także pliki z podkatalogów.
  /P           Pyta przed zastąpieniem plików tylko do odczytu lub zmienionych.
  /B:data      Zmienione w tym dniu lub wcześniej; /A:data: w nim lub później.
  /E:czas      Zmienione o tej godzinie lub przed; /L:czas: o niej lub po niej.
  /M, /N       Tylko pliki zmienione od kopii; /N: tych, których już nie ma.
  /D           Wymienia pasujące pliki, nie odtwarza (DOS 5 i nowsze).

Przykład:
  RESTORE A: C:\*.* /S
      Odtwarza każdy plik kopii w stacji A, także z podkatalogów.

DOS 6 zachowuje RESTORE do czytania kopii ze starszych wersji. Kody wyjścia:
0 odtworzono, 1 nie znaleziono plików, 3 przerwano przez Ctrl+C, 4 błąd.

Zobacz też: BACKUP, XCOPY, ATTRIB, MSBACKUP
