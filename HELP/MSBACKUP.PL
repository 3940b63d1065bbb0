MSBACKUP - Kopiuje pliki na dyskietki lub inny dysk i odtwarza je z kopii.

Składnia:
  MSBACKUP [plik_ustawień] [/BW | /LCD | /MDA]

  plik_ustawień Plik .SET: pliki, rodzaj kopii, opcje; inaczej DEFAULT.SET.
  /BW          Pokazuje ekrany czarno-białe.
  /LCD         Używa kolorów dogodnych dla ekranu LCD komputera przenośnego.
  /MDA         Działa z monochromatyczną kartą graficzną (MDA).

Przykłady:
  MSBACKUP
      Otwiera swoje menu: Kopia, Odtwarzanie, Porównanie, Konfiguracja.
  MSBACKUP TYDZIEN.SET
      Otwiera go z wyborami zapisanymi w TYDZIEN.SET.

DOS 6 i nowsze. Pierwsze uruchomienie go konfiguruje i testuje stacje
dyskietek. Kopia pełna bierze każdy wybrany plik, przyrostowa pliki zmienione
od ostatniej pełnej lub przyrostowej, różnicowa pliki zmienione od ostatniej
pełnej. Tylko MSBACKUP odtwarza swoje kopie, według katalogu, który każda
zostawia (.FUL, .INC, .DIF); RESTORE czyta dyskietki BACKUP starszych wersji.

Zobacz też: BACKUP, RESTORE, XCOPY, ATTRIB
