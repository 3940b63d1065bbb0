DRIVPARM - W CONFIG.SYS podaje DOS typ i budowę istniejącego dysku.

Składnia:
  DRIVPARM=/D:n [/C] [/F:f] [/H:h] [/I] [/N] [/S:s] [/T:t]

  /D:n         Fizyczny dysk, 0 do 255: 0 to A, 1 to B, 2 to C, ...
  /C           Stacja wykrywa otwarcie drzwiczek (linia zmiany dyskietki).
  /F:f         Jego typ: 0 od 160 do 360 KB, 1 1,2 MB, 2 720 KB (domyślnie),
               5 dysk twardy, 6 taśma, 7 1,44 MB, 9 2,88 MB (DOS 5 i nowsze).
  /H:h         Liczba głowic (stron), 1 do 99.
  /I           Stacja 3,5 cala w komputerze, którego BIOS takich nie zna.
  /N           Nośnika dysku nie można wyjąć.
  /S:s         Sektory na ścieżkę, 1 do 99.
  /T:t         Ścieżki na stronę, 1 do 999.

Przykład:
  DRIVPARM=/D:1 /F:7
      Dysk B to stacja dyskietek 3,5 cala 1,44 MB.

DRIVPARM istnieje od DOS 3.2. Zmienia to, za co DOS uważa istniejący
dysk, i nie dodaje litery (zob. DRIVER). Pominięte /H, /S i /T wynikają z /F.

Zobacz też: DRIVER, CONFIG, FORMAT, DEVICE
