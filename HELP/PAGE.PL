PAGE - Pokazuje plik tekstowy lub wyniki polecenia ekran po ekranie.

Składnia:
  PAGE [[dysk:][ścieżka]nazwa]         na przykład: PAGE README.TXT
  polecenie | PAGE                     na przykład: DIR | PAGE

  [dysk:][ścieżka]nazwa
               Plik do pokazania; bez niego PAGE czyta standardowe wejście.

Klawisze: Spacja, PgDn następny ekran; Enter, strzałka w dół następny wiersz;
B, PgUp poprzedni ekran; strzałka w górę poprzedni wiersz; Home początek, End
ostatni ekran; /, tekst i Enter następny wiersz z tekstem, N kolejny; Tab,
Shift+Tab następny lub poprzedni temat po "Zobacz też" lub w spisie, Enter ten
temat, Backspace poprzedni; Q, Esc lub Ctrl+C kończy PAGE.

PAGE jest dołączony do HELP dla DOS (SET PAGER=PAGE); jego komunikaty są
w języku z LANG. Zawija długie wiersze, ustawia tabulację co 8 kolumn,
pokazuje bajty sterujące takie, jakie są, czeka na końcu i kończy na
pierwszym Ctrl+Z; wyniki do pliku lub drukarki kopiuje w całości. Gdy
tematu brak, pokazuje spis. Kod wyjścia 0 lub 1 po braku pliku albo
tematu. PAGE /? podaje sposób użycia.

Zobacz też: HELP, MORE, TYPE
