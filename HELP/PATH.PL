PATH - Ustawia lub pokazuje katalogi, w których DOS szuka programów.

Składnia:
  PATH [[dysk:]ścieżka[;...]]
  PATH ;

  [dysk:]ścieżka
               Katalog do przeszukania; kilka oddziela się średnikami.
  ;            Sam średnik: brak ścieżki, szukanie tylko w bieżącym.

Przykłady:
  PATH C:\DOS;C:\UTIL
      Przeszukuje C:\DOS, potem C:\UTIL.
  PATH ;
      Czyści ścieżkę wyszukiwania.

PATH bez parametrów pokazuje ścieżkę wyszukiwania. Polecenie jest brane
najpierw spośród poleceń wewnętrznych, potem z katalogu bieżącego, potem
kolejno z każdego katalogu ścieżki; w każdym katalogu najpierw .COM, potem
.EXE, a na końcu .BAT. Ścieżka jest przechowywana w zmiennej PATH, zwykle
ustawianej w AUTOEXEC.BAT; jako wiersz poleceń ma najwyżej 127 znaków.

Zobacz też: SET, PROMPT, CD
