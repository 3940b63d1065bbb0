SORT - Porządkuje wiersze tekstu i wypisuje je.

Składnia:
  SORT [/R] [/+n] [< [dysk:][ścieżka]nazwa]
  polecenie | SORT [/R] [/+n]

  /R           Porządek odwrotny: Z przed A, 9 przed 0.
  /+n          Porównuje wiersze od kolumny n (1, jeśli nie podano).
  [dysk:][ścieżka]nazwa
               Plik, którego wiersze posortować.
  polecenie    Polecenie, którego wyniki posortować.

Przykłady:
  SORT /R < NAZWISKA.TXT > POSORT.TXT
      Zapisuje wiersze NAZWISKA.TXT do POSORT.TXT, od ostatniego.
  DIR | SORT /+10
      Wyświetla katalog uporządkowany według rozszerzeń.

Bez pliku SORT czyta standardowe wejście; > nazwa kieruje wynik do pliku.
Wielkie i małe litery nie są rozróżniane. Większość wersji przyjmuje
najwyżej 64 KB danych.

Zobacz też: FIND, MORE, DIR, TYPE
