DISKCOPY - Kopiuje całą dyskietkę na inną tego samego rodzaju.

Składnia:
  DISKCOPY [dysk1: [dysk2:]] [/1] [/V] [/M]

  dysk1:       Stacja z dyskietką do skopiowania.
  dysk2:       Stacja na kopię; może to być ta sama co dysk1.
  /1           Kopiuje tylko pierwszą stronę.
  /V           Sprawdza, czy kopia jest poprawna (DOS 5 i nowsze).
  /M           Tylko w pamięci, bez obrazu na dysku twardym (DOS 6.2 i nowsze).

Przykłady:
  DISKCOPY A: B:
      Kopiuje dyskietkę ze stacji A na dyskietkę w stacji B.
  DISKCOPY A: A:
      Kopiuje w jednej stacji, prosząc o zmianę dyskietek.

DISKCOPY zastępuje całą zawartość dyskietki docelowej i w razie potrzeby
ją formatuje. Kody wyjścia: 0 skopiowano, 1 niekrytyczny błąd odczytu lub
zapisu, 2 przerwane przez Ctrl+C, 3 błąd krytyczny, 4 błąd startu. Nie działa
na dyskach twardych ani na dyskach SUBST, JOIN, ASSIGN lub sieciowych.

Zobacz też: DISKCOMP, COPY, XCOPY, FORMAT
