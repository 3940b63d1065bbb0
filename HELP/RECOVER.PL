RECOVER - Odbudowuje plik z uszkodzonymi sektorami z jego czytelnych części.

Składnia:
  RECOVER [dysk:][ścieżka]nazwa
  RECOVER dysk:

  [dysk:][ścieżka]nazwa
               Plik do odbudowania.
  dysk:        Odbudowuje każdy plik dysku; zob. ostrzeżenie poniżej.

Przykłady:
  RECOVER A:\RAPORT.TXT
      Odbudowuje RAPORT.TXT na dysku A bez nieczytelnych części.
  RECOVER A:
      Tylko w ostateczności: czyni każdy plik dysku A plikiem FILEnnnn.REC.

RECOVER istnieje do DOS 5; nie ma go w DOS 6. To, co stało
w uszkodzonych sektorach, przepada; sprawdź odbudowany plik, zanim mu
zaufasz. Dla całego dysku RECOVER umieszcza pliki FILEnnnn.REC w katalogu
głównym i wszystkie nazwy plików i katalogów przepadają: użyj raczej CHKDSK
albo skopiuj pliki z kopii zapasowej. Nie działa na dyskach SUBST ani JOIN.

Zobacz też: CHKDSK, SCANDISK, BACKUP, RESTORE
