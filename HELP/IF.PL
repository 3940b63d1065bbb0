IF - Wykonuje polecenie tylko wtedy, gdy warunek jest spełniony.

Składnia:
  IF [NOT] ERRORLEVEL liczba polecenie
  IF [NOT] tekst1==tekst2 polecenie
  IF [NOT] EXIST nazwa polecenie

  NOT          Wykonuje polecenie, gdy warunek nie jest spełniony.
  ERRORLEVEL liczba
               Spełniony, gdy kod wyjścia ostatniego programu jest równy
               liczbie lub większy.
  tekst1==tekst2
               Spełniony, gdy oba teksty są jednakowe, litera w literę;
               wielkie i małe litery są rozróżniane.
  EXIST nazwa  Spełniony, gdy plik istnieje; można podać dysk, ścieżkę
               oraz * lub ?.
  polecenie    Co wykonać, gdy warunek jest spełniony.

Przykłady:
  IF ERRORLEVEL 1 GOTO BLAD
      Przechodzi do :BLAD, gdy kod wyjścia wynosi 1 lub więcej.
  IF "%1"=="" GOTO BRAKPAR
      Przechodzi do :BRAKPAR, gdy nie podano parametru. Cudzysłowy chronią
      przed błędem składni: bez nich puste %1 zostawiłoby IF ==.
  IF NOT EXIST %1 GOTO BRAKPLIK
      Przechodzi do :BRAKPLIK, gdy pliku podanego w %1 nie ma.

ERRORLEVEL n jest spełniony także dla każdego wyższego kodu, więc sprawdzaj
najpierw najwyższą liczbę. IF ERRORLEVEL 2 IF NOT ERRORLEVEL 3 jest
spełniony tylko dla kodu 2. Kod wyjścia ustawiają programy; większość
poleceń wewnętrznych go nie zmienia. Teksty nie mogą zawierać odstępów,
przecinków, średników ani znaków równości. Aby sprawdzić katalog, większość
wersji przyjmuje jego nazwę z \NUL, jak w IF EXIST C:\DOS\NUL.

Zobacz też: GOTO, FOR, CALL, SHIFT, ECHO
