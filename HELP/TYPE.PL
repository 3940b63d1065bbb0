TYPE - Wyświetla na ekranie plik tekstowy bez żadnych zmian.

Składnia:
  TYPE [dysk:][ścieżka]nazwa

  [dysk:][ścieżka]
               Dysk i katalog pliku; pominięte oznaczają bieżące.
  nazwa        Plik do pokazania: tylko jeden, bez * i ?.

Przykłady:
  TYPE README.TXT
      Pokazuje plik README.TXT.
  TYPE README.TXT | MORE
      Pokazuje plik ekran po ekranie.
  TYPE LIST.TXT > PRN
      Drukuje plik.

TYPE kończy na pierwszym znaku końca pliku (Ctrl+Z). Plik, który nie jest
tekstem, pojawia się jako bezsensowne znaki i sygnały dźwiękowe.

Zobacz też: MORE, COPY, DIR, PAGE
