ECHO - Wypisuje komunikat lub ustala, czy polecenia wsadowe są pokazywane.

Składnia:
  ECHO [ON | OFF]
  ECHO [komunikat]
  ECHO.

  ON           Pokazuje każde polecenie pliku wsadowego przed wykonaniem.
  OFF          Polecenia wykonują się bez pokazywania.
  komunikat    Tekst do wypisania na ekranie.
  .            Tuż po ECHO, bez odstępu: pusty wiersz.

Przykłady:
  @ECHO OFF
      Wyłącza pokazywanie poleceń; @ ukrywa i ten wiersz.
  ECHO Włóż dyskietkę z kopią do stacji A.
      Wypisuje to zdanie na ekranie.

ECHO bez parametrów pokazuje, czy echo jest włączone, czy wyłączone. @ przed
dowolnym poleceniem pliku wsadowego ukrywa tylko ten wiersz (DOS 3.3
i nowsze). Znaki < > | w komunikacie są brane za przekierowanie lub potok.

Zobacz też: REM, PAUSE, CALL, IF
