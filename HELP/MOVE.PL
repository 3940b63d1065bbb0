MOVE - Przenosi pliki do innego katalogu lub dysku albo zmienia nazwę katalogu.

Składnia:
  MOVE [/Y | /-Y] [dysk:][ścieżka]nazwa[,...] cel

  [dysk:][ścieżka]nazwa
               Pliki do przeniesienia (wolno * i ?); nazwy oddziela przecinek.
  cel          Dokąd trafiają pliki: katalog lub nowa nazwa pliku.
  /Y           Zastępuje istniejące pliki bez pytania (DOS 6.2 i nowsze).
  /-Y          Pyta przed zastąpieniem istniejącego pliku (DOS 6.2 i nowsze).

Przykłady:
  MOVE *.TXT C:\TEKSTY
      Przenosi pliki .TXT z katalogu bieżącego do C:\TEKSTY.
  MOVE C:\STARY C:\NOWY
      Zmienia nazwę katalogu C:\STARY na C:\NOWY.

MOVE istnieje od DOS 6. Aby przenieść kilka plików, podaj katalog jako
cel; MOVE potrafi też przenosić pliki na inny dysk. DOS 6.2 i nowsze pytają
przed zastąpieniem pliku; COPYCMD może z góry ustawić /Y lub /-Y, jak dla
COPY. Kody wyjścia: 0 wszystko przeniesiono, 1 błąd.

Zobacz też: COPY, XCOPY, REN, DEL
