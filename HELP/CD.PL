CD - Pokazuje katalog bieżący lub przechodzi do innego.

Składnia:
  CD [dysk:][ścieżka]
  CD..

  dysk:        Dysk, którego katalog bieżący pokazać lub zmienić.
  ścieżka      Katalog, który ma stać się bieżącym; samo \ to katalog główny.
  ..           Katalog o jeden poziom wyżej.

Przykłady:
  CD \DOS
      Ustawia jako bieżący katalog DOS w katalogu głównym.
  CD..
      Przechodzi o jeden poziom wyżej.
  CD A:
      Pokazuje, który katalog jest bieżący na dysku A.

CD bez parametrów pokazuje bieżący dysk i katalog. Każdy dysk ma własny
katalog bieżący. CD nie zmienia dysku: do tego wpisz literę i dwukropek
(na przykład A:).

Zobacz też: CHDIR, MD, RD, DIR, TREE
