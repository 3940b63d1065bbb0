RAMDRIVE - RAMDRIVE.SYS: szybki dysk w pamięci, opróżniany przy każdym starcie.

Składnia:
  DEVICE=[dysk:][ścieżka]RAMDRIVE.SYS [rozmiar [sektor [pozycje]]] [/E | /A]

  rozmiar      Kilobajty pamięci na dysk: 16 do 4096 (DOS 6: 4 do 32767);
               domyślnie 64.
  sektor       Bajty na sektor: 128, 256, 512 (domyślnie) lub 1024.
  pozycje      Ile plików i katalogów mieści jego katalog główny, 2 do 1024
               (domyślnie 64); zaokrąglane w górę do pełnych sektorów.
  /E           Umieszcza dysk w pamięci rozszerzonej; najpierw HIMEM.SYS.
  /A           Umieszcza dysk w pamięci poszerzonej (EMS), np. z EMM386.

Przykład:
  DEVICE=C:\DOS\RAMDRIVE.SYS 2048 512 128 /E
      Dysk 2 MB w pamięci rozszerzonej; jego katalog główny mieści 128 pozycji.

Bez /E ani /A dysk zajmuje pamięć konwencjonalną. Dostaje następną wolną
literę dysku; każdy wiersz RAMDRIVE tworzy jeden dysk. Wszystko, co zawiera,
ginie przy ponownym starcie: trzymaj tam tylko kopie i pliki tymczasowe
(SET TEMP=D:\, jeśli to dysk D). Jest w DOS 5, nowszych i niektórych starszych.

Zobacz też: DEVICE, HIMEM, EMM386, CONFIG, SET, AUTOEXEC
