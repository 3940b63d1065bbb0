GOTO - Przechodzi w pliku wsadowym do wiersza z etykietą.

Składnia:
  GOTO etykieta

  etykieta     Etykieta, do której przejść. W pliku wsadowym stoi we
               własnym wierszu po dwukropku, np. :KONIEC.

Przykłady:
  GOTO KONIEC
      Przechodzi do wiersza po :KONIEC.
  IF ERRORLEVEL 1 GOTO BLAD
      Przechodzi do :BLAD, gdy ostatni program zgłosił błąd.
  GOTO %1
      Przechodzi do etykiety podanej w pierwszym parametrze.

W etykietach wielkie i małe litery są równoważne. Etykiety nie powinny mieć
więcej niż osiem znaków: liczy się tylko pierwszych osiem. Gdy etykiety
brak, plik wsadowy kończy się komunikatem, że jej nie znaleziono. Wiersz
etykiety nigdy się nie wykonuje.

Zobacz też: IF, CALL, FOR, SHIFT, REM
