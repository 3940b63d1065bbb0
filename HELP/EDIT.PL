EDIT - Otwiera pełnoekranowy edytor plików tekstowych.

Składnia:
  EDIT [[dysk:][ścieżka]plik] [/B] [/G] [/H] [/NOHI]

  [dysk:][ścieżka]plik
               Plik do otwarcia; jeśli nie istnieje, powstaje nowy.
  /B           Pokazuje edytor czarno-biały.
  /G           Pisze na ekran CGA z pełną szybkością.
  /H           Pokazuje tyle wierszy, ile zmieści ekran.
  /NOHI        Dla ekranu, który ma 8 kolorów zamiast 16.

Przykłady:
  EDIT C:\AUTOEXEC.BAT
      Otwiera AUTOEXEC.BAT z katalogu głównego dysku C.
  EDIT /H
      Zaczyna od pustego pliku i tylu wierszy, ile pokazuje ekran.

EDIT jest w DOS 5 i nowszych; w DOS 5 i 6 wymaga QBASIC.EXE w tym samym
katalogu lub na ścieżce PATH. Alt otwiera menu, F1 pomoc. Shift ze
strzałkami zaznacza; Shift+Del wycina, Ctrl+Ins kopiuje, Shift+Ins wkleja.

Zobacz też: EDLIN, TYPE, QBASIC
