RD - Usuwa katalog, który nic nie zawiera.

Składnia:
  RD [dysk:]ścieżka

  dysk:        Dysk, na którym jest katalog.
  ścieżka      Katalog do usunięcia.

Przykłady:
  RD LISTY
      Usuwa LISTY z katalogu bieżącego.
  RD A:\KOPIA
      Usuwa KOPIA z katalogu głównego dysku A.

RD usuwa tylko pusty katalog: bez plików, bez podkatalogów, także bez plików
ukrytych (pokaże je ATTRIB). Najpierw opróżnij go przez DEL i RD lub, w DOS 6
i nowszych, usuń go z całą zawartością przez DELTREE. Nie można usunąć ani
katalogu bieżącego, ani katalogu głównego.

Zobacz też: RMDIR, MD, CD, DEL, ATTRIB, DIR, DELTREE
