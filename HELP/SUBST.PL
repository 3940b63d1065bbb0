SUBST - Pozwala literze dysku oznaczać katalog.

Składnia:
  SUBST [dysk1: [dysk2:]ścieżka]
  SUBST dysk1: /D

  dysk1:       Litera dla katalogu; najdalej litera z LASTDRIVE.
  [dysk2:]ścieżka
               Katalog, do którego ma prowadzić dysk1.
  /D           Znosi podstawienie dysku dysk1.

Przykłady:
  SUBST E: C:\PROJEKTY\RAPORTY
      E: prowadzi do C:\PROJEKTY\RAPORTY; E:\ to ten katalog.
  SUBST E: /D
      Znosi podstawienie E:.

SUBST istnieje od DOS 3.1. Samo SUBST wymienia obecne podstawienia.
Litery dalsze niż E (lub niż ostatni dysk, jeśli dalszy) wymagają LASTDRIVE
w CONFIG.SYS. Nie używaj CHKDSK, DISKCOPY, DISKCOMP, FDISK, FORMAT, LABEL,
RECOVER, RESTORE ani SYS na dysku utworzonym przez SUBST.

Zobacz też: JOIN, ASSIGN, LASTDRIV
