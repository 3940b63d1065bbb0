MIRROR - Zapisuje obraz budowy dysku dla UNFORMAT i UNDELETE.

Składnia:
  MIRROR [dysk: [...]] [/1] [/Tdysk[-pozycje] [...]]
  MIRROR /U
  MIRROR /PARTN

  dysk:        Dyski, których FAT i katalog główny trafiają do MIRROR.FIL.
  /1           Zachowuje tylko najnowszy zapis, bez starszego w MIRROR.BAK.
  /Tdysk       Zostaje w pamięci i notuje usunięte pliki dysku w PCTRACKR.DEL
               dla UNDELETE (śledzenie usuwania).
  -pozycje     Ile usuniętych plików mieści plik śledzenia, 1 do 999.
  /U           Usuwa śledzenie usuwania z pamięci.
  /PARTN       Zapisuje tablice partycji do pliku na dyskietce, PARTNSAV.FIL.

Przykład:
  MIRROR C: /TC
      Zapisuje dysk C i śledzi na nim usuwanie; najlepiej w AUTOEXEC.BAT.

Tylko DOS 5. UNFORMAT używa MIRROR.FIL, UNFORMAT /PARTN tablic partycji.
DOS 6 nie ma MIRROR: FORMAT sam zapisuje obraz, usuwanie śledzi UNDELETE /T.

Zobacz też: UNFORMAT, UNDELETE, FORMAT, FDISK
