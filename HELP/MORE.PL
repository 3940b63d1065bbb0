MORE - Zatrzymuje długie wyniki po każdym pełnym ekranie.

Składnia:
  MORE < [dysk:][ścieżka]nazwa
  polecenie | MORE

  [dysk:][ścieżka]nazwa
               Plik do czytania strona po stronie.
  polecenie    Polecenie, którego wyniki czytać strona po stronie.

Przykłady:
  MORE < README.TXT
      Pokazuje README.TXT ekran po ekranie.
  DIR | MORE
      Pokazuje długą zawartość katalogu ekran po ekranie.
  TREE C:\ | MORE
      Pokazuje drzewo katalogów dysku C ekran po ekranie.

MORE staje, gdy ekran jest pełny: dowolny klawisz pokazuje następny ekran,
a Ctrl+C kończy. Niektóre późniejsze wersje przyjmują też nazwę pliku
(MORE nazwa).

Zobacz też: TYPE, SORT, FIND, DIR, PAGE
