CHOICE - Prosi użytkownika pliku wsadowego o naciśnięcie jednego z klawiszy.

Składnia:
  CHOICE [/C[:]klawisze] [/N] [/S] [/T[:]c,nn] [tekst]

  /C:klawisze  Dozwolone klawisze; bez /C: Y i N.
  /N           Nie pokazuje w pytaniu klawiszy w nawiasach ani znaku ?.
  /S           Traktuje wielką i małą literę jako różne klawisze.
  /T:c,nn      Przyjmuje c, gdy nic nie naciśnięto przez nn sekund (0-99).
  tekst        Pytanie, pokazane tuż przed klawiszami, bez odstępu.

Przykłady:
  CHOICE /C:PGK Praca, gry czy koniec
      Pokazuje "Praca, gry czy koniec[P,G,K]?" i czeka na P, G lub K.
  CHOICE /T:N,10 Załadować sterowniki sieci
      Pyta o tak lub nie i przyjmuje N, gdy przez 10 s nic nie wpisano.

CHOICE istnieje od DOS 6. Kod wyjścia to miejsce klawisza na liście:
1 dla pierwszego, 2 dla drugiego, 255 po błędzie. Sprawdzaj najpierw
najwyższy (IF ERRORLEVEL 3 przed IF ERRORLEVEL 2). Inne klawisze dają sygnał.
DOS w innych językach ma własne litery tak i nie zamiast Y i N (polski: T, N).

Zobacz też: IF, BATCH, PAUSE, GOTO
