MORE - Wstrzymuje długie wyniki po każdym pełnym ekranie.

Składnia:
  MORE < [dysk:][ścieżka]nazwa
  polecenie | MORE

  [dysk:][ścieżka]nazwa
               Plik do czytania ekran po ekranie.
  polecenie    Polecenie, którego wyniki czytać ekran po ekranie.

Przykłady:
  MORE < README.TXT
      Pokazuje README.TXT ekran po ekranie.
  DIR | MORE
      Pokazuje długą zawartość katalogu ekran po ekranie.
  TREE C:\ | MORE
      Pokazuje drzewo katalogów dysku C ekran po ekranie.

MORE zatrzymuje się, gdy ekran jest pełny: dowolny klawisz pokazuje
następny ekran, a Ctrl+C przerywa. Niektóre późniejsze wersje przyjmują
też nazwę pliku (MORE nazwa).

Zobacz też: TYPE, SORT, FIND, DIR, PAGE
