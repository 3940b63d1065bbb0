CALL - Wykonuje inny plik wsadowy, po czym wraca do wiersza po CALL.

Składnia:
  CALL [dysk:][ścieżka]nazwa [parametry]

  [dysk:][ścieżka]nazwa
               Plik wsadowy do wykonania; jego .BAT można pominąć.
  parametry    Słowa przekazane wywołanemu plikowi, który czyta je jako
               %1, %2 i tak dalej.

Przykłady:
  CALL USTAW
      Wykonuje USTAW.BAT, po czym przechodzi do następnego wiersza.
  CALL C:\BAT\ZAPISZ.BAT A: %1
      Wykonuje ZAPISZ.BAT z A: jako jego %1 i %1 tego pliku jako jego %2.

Bez CALL uruchomienie pliku wsadowego z pliku wsadowego kończy ten
pierwszy: sterowanie już do niego nie wraca. Wywołany plik sam może
używać CALL. CALL istnieje od DOS 3.3; w starszych robi to
COMMAND /C nazwa.

Zobacz też: EXIT, GOTO, SHIFT, FOR, ECHO
