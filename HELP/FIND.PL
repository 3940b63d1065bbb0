FIND - Szuka fragmentu tekstu w plikach lub w danych z potoku.

Składnia:
  FIND [/V] [/C] [/N] [/I] "tekst" [[dysk:][ścieżka]nazwa[ ...]]

  /V           Pokazuje wiersze, które nie zawierają tekstu.
  /C           Pokazuje tylko, ile wierszy zawiera tekst.
  /N           Stawia przed każdym wierszem jego numer.
  /I           Nie odróżnia wielkich liter od małych (DOS 5 i nowsze).
  "tekst"      Szukany tekst, w cudzysłowie.
  [dysk:][ścieżka]nazwa
               Plik do przeszukania; bez niego FIND czyta standardowe wejście.

Przykłady:
  FIND /N "Kowalski" NAZWISKA.TXT
      Pokazuje każdy wiersz NAZWISKA.TXT ze słowem Kowalski, z numerem.
  DIR | FIND /V "<DIR>"
      Wyświetla katalog bez jego podkatalogów.

Znak " w tekście wpisz podwójnie (""). Wiele wersji nie przyjmuje * ani ?
w nazwach. Jeśli FIND ustawia kod wyjścia: 0 znaleziono, 1 nie, 2 błąd.

Zobacz też: MORE, SORT, TYPE
