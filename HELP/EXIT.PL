EXIT - Zamyka drugi interpreter poleceń i wraca do wywołującego go programu.

Składnia:
  EXIT

  EXIT nie przyjmuje parametrów. Kończy interpreter poleceń, który
  uruchomił dla ciebie program (wiersz DOS z wnętrza tego programu), ten
  uruchomiony przez wpisanie COMMAND lub ten, który uruchomił COMMAND /C.

Przykłady:
  EXIT
      Wraca do programu, który uruchomił ten interpreter poleceń.
  COMMAND
      Uruchamia drugi interpreter poleceń; EXIT wraca do pierwszego.
  COMMAND /C ZAPISZ.BAT
      Wykonuje ZAPISZ.BAT w drugim interpreterze; EXIT w ZAPISZ.BAT kończy
      zarówno plik wsadowy, jak i ten interpreter.

Pierwszy interpreter poleceń, ten, który DOS ładuje przy starcie, zostaje
na stałe (COMMAND /P): tam EXIT nic nie robi.

Zobacz też: COMMAND, CALL, GOTO, BREAK
