MD - Tworzy nowy katalog.

Składnia:
  MD [dysk:]ścieżka

  dysk:        Dysk, na którym utworzyć katalog.
  ścieżka      Nowy katalog; ścieżka, która nie zaczyna się od \, zaczyna
               się w katalogu bieżącym.

Przykłady:
  MD LISTY
      Tworzy LISTY w katalogu bieżącym.
  MD \DANE
      Tworzy DANE w katalogu głównym.
  MD A:\KOPIA
      Tworzy KOPIA w katalogu głównym dysku A.

MD tworzy jeden poziom naraz: katalog nadrzędny musi już istnieć. Katalog
nie może dostać nazwy pliku, który już tam jest. Ścieżka ma najwyżej 63
znaki, licząc od pierwszego \.

Zobacz też: MKDIR, CD, RD, DIR, TREE
