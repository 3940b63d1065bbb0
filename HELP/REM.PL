REM - Oznacza wiersz pliku wsadowego lub CONFIG.SYS jako komentarz.

Składnia:
  REM [komentarz]

  komentarz    Dowolny tekst; nie jest wykonywany. Przy włączonym echu
               wiersz jest pokazywany.

Przykłady:
  REM KOPIA.BAT 1.2 (1994)
      Komentarz, pokazywany tylko przy włączonym echu.
  @REM KOPIA.BAT 1.2 (1994)
      Ten sam komentarz, nigdy nie pokazywany (DOS 3.3 i nowsze).
  REM DEVICE=C:\DOS\ANSI.SYS
      W CONFIG.SYS: wyłącza wiersz bez usuwania go (DOS 4 i nowsze).

Nie wpisuj < > | w komentarzu: niektóre wersje nadal biorą je za
przekierowanie lub potok. Wiersz zaczynający się od dwukropka to etykieta
i też nie jest wykonywany.

Zobacz też: ECHO, GOTO, PAUSE
