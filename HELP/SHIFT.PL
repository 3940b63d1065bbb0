SHIFT - Przesuwa parametry pliku wsadowego o jedno miejsce w dół.

Składnia:
  SHIFT

  SHIFT nie przyjmuje parametrów. Po nim %0 zawiera to, co było w %1, %1
  to, co w %2, i tak dalej; %9 dostaje dziesiąty parametr, jeśli jest.

Przykłady:
  :DALEJ
  IF "%1"=="" GOTO KONIEC
  COPY %1 A:
  SHIFT
  GOTO DALEJ
  :KONIEC
      Pętla w pliku wsadowym: kopiuje na dysk A każdy plik podany jako
      parametr, niezależnie od ich liczby.

W ten sposób plik wsadowy może używać więcej niż dziewięciu parametrów.
Parametru wysuniętego poza %0 nie da się przywrócić.

Zobacz też: CALL, FOR, IF, GOTO
