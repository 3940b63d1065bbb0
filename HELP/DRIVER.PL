DRIVER - DRIVER.SYS: daje stacji dyskietek drugą, logiczną literę dysku.

Składnia:
  DEVICE=[dysk:][ścieżka]DRIVER.SYS /D:n [/C] [/F:f] [/H:h] [/S:s] [/T:t] [/N]

  /D:n         Fizyczna stacja dyskietek, 0 do 127: 0 to A, 1 to B, ...
  /C           Stacja wykrywa otwarcie drzwiczek (linia zmiany dyskietki).
  /F:f         Jej typ: 0 od 160 do 360 KB, 1 1,2 MB, 2 720 KB (domyślnie),
               7 1,44 MB, 9 2,88 MB (DOS 5 i nowsze).
  /H:h         Liczba głowic (stron), 1 do 99.
  /S:s         Sektory na ścieżkę, 1 do 99.
  /T:t         Ścieżki na stronę, 1 do 999.
  /N           Nośnika nie można wyjąć (tylko starsze wersje).

Przykład:
  DEVICE=C:\DOS\DRIVER.SYS /D:0 /F:7
      Daje stacji A 1,44 MB drugą literę, np. D; XCOPY A:\ D:\ kopiuje
      wtedy między dwiema dyskietkami w niej, prosząc o każdą po kolei.

Nowy dysk dostaje następną wolną literę, którą DRIVER.SYS pokazuje przy
ładowaniu. Pominięte /H, /S i /T wynikają z /F. DOS 3.2 i nowsze.

Zobacz też: DRIVPARM, DEVICE, CONFIG, XCOPY, DISKCOPY
