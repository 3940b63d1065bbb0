EDIT - Otwiera pełnoekranowy edytor plików tekstowych.

Składnia:
  EDIT [[dysk:][ścieżka]plik] [/B] [/G] [/H] [/NOHI]

  [dysk:][ścieżka]plik
               Plik do otwarcia; jeśli nie istnieje, powstaje nowy.
  /B           Wyświetla edytor w czerni i bieli.
  /G           Zapisuje ekran CGA z pełną szybkością.
  /H           Pokazuje tyle wierszy, ile zmieści ekran.
  /NOHI        Dostosowuje edytor do ekranu z 8 kolorami zamiast 16.

Przykłady:
  EDIT C:\AUTOEXEC.BAT
      Otwiera AUTOEXEC.BAT z katalogu głównego dysku C.
  EDIT /H
      Otwiera pusty plik, z tyloma wierszami, ile mieści ekran.

EDIT istnieje od DOS 5; w DOS 5 i 6 wymaga QBASIC.EXE w tym samym
katalogu lub w katalogu ze ścieżki PATH. Alt otwiera menu, F1 pomoc. Shift ze
strzałkami zaznacza; Shift+Del wycina, Ctrl+Ins kopiuje, Shift+Ins wkleja.

Zobacz też: EDLIN, TYPE, QBASIC
