DISKCOMP - Porównuje dwie dyskietki ścieżka po ścieżce.

Składnia:
  DISKCOMP [dysk1: [dysk2:]] [/1] [/8]

  dysk1:       Stacja z pierwszą dyskietką.
  dysk2:       Stacja z drugą; może to być ta sama co dysk1.
  /1           Porównuje tylko pierwszą stronę.
  /8           Porównuje tylko 8 sektorów każdej ścieżki.

Przykłady:
  DISKCOMP A: B:
      Porównuje dyskietkę w stacji A z dyskietką w stacji B.
  DISKCOMP A: A:
      Porównuje dwie dyskietki w stacji A, prosząc o ich zmianę.

Obie dyskietki muszą mieć ten sam rozmiar i rodzaj. Kopia zrobiona przez
DISKCOPY okaże się taka sama; dyskietki, które dostały te same pliki przez
COPY lub XCOPY, zwykle się różnią, bo pliki leżą w innych miejscach. Kody
wyjścia: 0 takie same, 1 różne, 2 przerwane przez Ctrl+C, 3 błąd krytyczny,
4 błąd startu. Nie działa na dyskach twardych, SUBST, JOIN, ASSIGN ani w sieci.

Zobacz też: DISKCOPY, COMP, FC
