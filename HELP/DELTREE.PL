DELTREE - Usuwa całą gałąź drzewa: katalog i wszystko, co pod nim.

Składnia:
  DELTREE [/Y] [dysk:]ścieżka [[dysk:]ścieżka...]

  /Y           Usuwa bez pytania.
  [dysk:]ścieżka Katalog do usunięcia; z * lub ? pasujące pliki i katalogi.

Przykłady:
  DELTREE C:\TEMP
      Pyta, potem usuwa C:\TEMP i wszystko pod nim.
  DELTREE /Y C:\TEMP\*.*
      Opróżnia C:\TEMP bez pytania; sam C:\TEMP zostaje.

DELTREE istnieje od DOS 6. Usuwa także pliki ukryte, systemowe
i tylko do odczytu, bez ostrzeżenia; sprawdź nazwę, zanim odpowiesz T.

Zobacz też: RD, DEL, ATTRIB, UNDELETE
