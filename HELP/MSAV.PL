MSAV - Szuka znanych wirusów w pamięci i na dyskach i potrafi je usunąć.

Składnia:
  MSAV [dysk: | ścieżka] [/S | /C] [/R] [/A | /L] [/N] [/P] [/VIDEO]

  dysk: ścieżka Dysk lub katalog do przeszukania.
  /S           Szuka i niczego nie usuwa.
  /C           Szuka i usuwa każdego znalezionego wirusa.
  /R           Zapisuje raport, MSAV.RPT, w katalogu głównym.
  /A           Przeszukuje każdy dysk oprócz A: i B:.
  /L           Przeszukuje każdy dysk tego komputera, żadnego z sieci.
  /N           Tylko komunikaty, bez pełnego ekranu; ERRORLEVEL 86: jest wirus.
  /P           Wiersz poleceń zamiast pełnego ekranu.
  /VIDEO       Wymienia przełączniki ekranu i myszy (/BW, /MONO ...).

Przykład:
  MSAV /L /C
      Przeszukuje każdy dysk lokalny i usuwa to, co znajdzie.

DOS 6 i nowsze. Zna tylko wirusy z własnej listy. Sumy kontrolne programów
przechowuje w pliku CHKLIST.MS w każdym przeszukanym katalogu.

Zobacz też: VSAFE
