PAUSE - Wstrzymuje plik wsadowy do naciśnięcia klawisza.

Składnia:
  PAUSE

  PAUSE nie przyjmuje parametrów. Wypisuje wiersz z prośbą o klawisz i czeka.

Przykłady:
  PAUSE
      Czeka na klawisz, zanim plik wsadowy pójdzie dalej.
  PAUSE > NUL
      Czeka na klawisz bez wypisywania wiersza.

Postaw przed PAUSE wiersz ECHO, który powie, co najpierw zrobić, np. włożyć
dyskietkę do stacji. Ctrl+C lub Ctrl+Break zamiast klawisza proponuje
zakończenie pliku wsadowego.

Zobacz też: ECHO, REM, BREAK, CALL
