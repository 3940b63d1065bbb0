PROMPT - Ustala wygląd znaku zachęty.

Składnia:
  PROMPT [tekst]

  tekst        Znaki i kody $, które tworzą znak zachęty. Kody:
  $P  bieżący dysk i katalog            $D  data
  $N  bieżący dysk                      $T  godzina
  $V  wersja DOS                        $_  nowy wiersz
  $H  znak Backspace: usuwa znak przed nim
  $E  znak Escape, do wysyłania kodów do ANSI.SYS
  $G  >       $L  <       $B  |       $Q  =       $$  $

Przykłady:
  PROMPT $P$G
      Pokazuje dysk i katalog, np. C:\DOS>.
  PROMPT $T$_$P$G
      Pokazuje godzinę, a w wierszu poniżej dysk i katalog.

PROMPT bez tekstu przywraca domyślny znak zachęty (np. C>). Znak zachęty
jest przechowywany w zmiennej PROMPT.

Zobacz też: SET, CD, VER, DATE, TIME, ANSI
