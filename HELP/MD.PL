MD - Tworzy nowy katalog.

Składnia:
  MD [dysk:]ścieżka

  dysk:        Dysk, na którym utworzyć katalog.
  ścieżka      Nowy katalog; ścieżka, która nie zaczyna się od \, jest
               liczona od katalogu bieżącego.

Przykłady:
  MD LISTY
      Tworzy katalog LISTY w katalogu bieżącym.
  MD \DANE
      Tworzy katalog DANE w katalogu głównym.
  MD A:\KOPIA
      Tworzy katalog KOPIA w katalogu głównym dysku A.

MD tworzy jeden poziom naraz: katalog nadrzędny musi już istnieć. Katalog
nie może mieć nazwy pliku, który już tam istnieje. Ścieżka ma najwyżej 63
znaki, licząc od pierwszego \.

Zobacz też: MKDIR, CD, RD, DIR, TREE
