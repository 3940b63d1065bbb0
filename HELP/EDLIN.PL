EDLIN - Edytuje plik tekstowy wiersz po wierszu.

Składnia:
  EDLIN [dysk:][ścieżka]plik [/B]

  [dysk:][ścieżka]plik
               Plik do poprawiania; jeśli nie istnieje, powstaje nowy.
  /B           Czyta cały plik, nawet za znakiem Ctrl+Z w nim.

Polecenia przy znaku * (n, m: numery wierszy; . wiersz bieżący, # wiersz
za ostatnim, +n i -n liczone od wiersza bieżącego):
  n            Pokazuje wiersz n do ponownego wpisania; sam Enter go zachowuje.
  [n]A         Wczytuje n dalszych wierszy pliku za dużego dla pamięci.
  n,m,k[,c]C   Kopiuje wiersze od n do m przed wiersz k, c razy.
  [n][,m]D     Usuwa wiersze (bieżący, jeśli nie podano).
  E            Zapisuje plik i kończy EDLIN.
  [n]I         Wstawia wiersze przed wierszem n; Ctrl+C kończy wstawianie.
  [n][,m]L     Wyświetla wiersze.
  n,m,kM       Przenosi wiersze od n do m przed wiersz k.
  [n][,m]P     Wyświetla ekran wierszy i czyni ostatni bieżącym.
  Q            Kończy bez zapisu; EDLIN najpierw pyta.
  [n][,m][?]Rstary^Znowy
               Zastępuje stary tekst nowym; z ? pyta w każdym miejscu.
  [n][,m][?]Stekst
               Szuka tekstu; z ? pyta, czy to ten.
  [k]T[dysk:][ścieżka]plik
               Wstawia inny plik przed wierszem k.
  [n]W         Zapisuje n wierszy na dysk, by zrobić miejsce (zob. A).

^Z oznacza Ctrl+Z, wpisywane przez Ctrl+Z lub F6.

Przykłady:
  EDLIN NOTATKI.TXT
      Otwiera NOTATKI.TXT lub zaczyna nowy plik o tej nazwie.
  1,10L
      Przy znaku *: wyświetla wiersze od 1 do 10.
  1,#RTeh^ZThe
      Zastępuje każde Teh przez The, od wiersza 1 do końca.

EDLIN istnieje do DOS 5; nie ma go w DOS 6. Przy zapisie zachowuje
stary plik z rozszerzeniem .BAK. Klawisze edycji wiersza poleceń DOS (F1,
F3 i tak dalej) działają na zmienianym wierszu.

Zobacz też: EDIT, DEBUG
