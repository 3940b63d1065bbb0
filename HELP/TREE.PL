TREE - Pokazuje w postaci drzewa wszystkie podkatalogi podanego katalogu.

Składnia:
  TREE [dysk:][ścieżka] [/F] [/A]

  [dysk:][ścieżka]
               Dysk lub katalog na szczycie drzewa.
  /F           Wymienia też pliki każdego katalogu.
  /A           Rysuje zwykłymi znakami ASCII, nie znakami ramek
               (DOS 4 i nowsze).

Przykłady:
  TREE C:\
      Pokazuje wszystkie katalogi dysku C.
  TREE C:\DOS /F | MORE
      Pokazuje C:\DOS i jego pliki, ekran po ekranie.
  TREE /A > PRN
      Drukuje drzewo znakami, które ma każda drukarka.

DOS 3 wymienia ścieżki jedną po drugiej, zamiast rysować drzewo.

Zobacz też: DIR, CD, MD, RD, MORE
