BACKUP - Robi kopię zapasową plików z dysku na dyskietki lub inny dysk.

Składnia:
  BACKUP źródło dysk: [/S] [/M] [/A] [/F[:rozmiar]] [/D:data [/T:czas]]
         [/L[:plik]]

  źródło       Co skopiować, [dysk:][ścieżka][plik]; dysk: przyjmuje kopię.
  /S           Bierze także pliki z podkatalogów.
  /M           Bierze tylko pliki zmienione od ostatniej kopii (atrybut A).
  /A           Dopisuje do kopii już obecnej na dysku, zamiast ją zastąpić.
  /F[:rozmiar] Formatuje dyskietki docelowe, na rozmiar (w KB), jeśli podano.
  /D:data      Pliki zmienione w tym dniu lub później; /T:czas od tej godziny.
  /L[:plik]    Zapisuje dziennik plików, domyślnie BACKUP.LOG.

Przykłady:
  BACKUP C:\ A: /S
      Kopiuje cały dysk C na dyskietki w stacji A.

BACKUP istnieje do DOS 5. DOS 6 robi kopie programem MSBACKUP, których
nie czyta nic poza nim; RESTORE, nadal w DOS 6, czyta dyskietki BACKUP. Kody
wyjścia: 0 gotowe, 1 brak plików, 2 część pominięto, 3 Ctrl+C, 4 błąd.

Zobacz też: RESTORE, XCOPY, ATTRIB, MSBACKUP
