DBLSPACE - DoubleSpace: kompresuje pliki dysku, by mieścił więcej.

Składnia:
  DBLSPACE [/polecenie [dysk:] [przełączniki]]
  DEVICE=[dysk:][ścieżka]DBLSPACE.SYS /MOVE

  (brak)       Uruchamia program pełnoekranowy; za pierwszym razem instalację.
  /COMPRESS d: Kompresuje dysk d: z jego plikami; /NEWDRIVE=e: podaje literę
               dysku macierzystego, /RESERVE=n MB pozostawionych bez kompresji.
  /CREATE h:   Tworzy nowy, pusty dysk skompresowany z wolnego miejsca dysku
               h:, o wielkości /SIZE=n MB lub zostawiając /RESERVE=n MB.
  /SIZE=n d:   Powiększa lub zmniejsza dysk skompresowany (n w MB).
  /DEFRAGMENT  Zbiera wolne miejsce dysku skompresowanego na jego końcu.
  /MOUNT d:    Podłącza skompresowaną dyskietkę lub plik woluminu.
  /UNMOUNT d:  Odłącza dysk skompresowany do następnego /MOUNT.
  /INFO d:     Pokazuje zajęte i wolne miejsce dysku skompresowanego
               i jego współczynnik kompresji.
  /LIST        Wymienia dyski, skompresowane lub nie.
  /RATIO=r.r   Współczynnik, który DOS zakłada, podając wolne miejsce.
  /FORMAT d:   Usuwa wszystkie pliki z dysku skompresowanego.
  /DELETE d:   Usuwa dysk skompresowany ze wszystkimi plikami; nie dysk C.
  /CHKDSK [/F] Sprawdza dysk skompresowany, /F go naprawia (DOS 6.0).
  /UNCOMPRESS  Rozpakowuje dysk skompresowany z powrotem (DOS 6.2).

Przykłady:
  DBLSPACE /COMPRESS C:
      Kompresuje dysk C; jego dysk macierzysty, który zawiera plik woluminu
      skompresowanego, dostaje inną literę.
  DBLSPACE /MOUNT A:
      Udostępnia pliki skompresowanej dyskietki w stacji A.

DOS 6.0 i 6.2; DOS 6.22 ma zamiast niego DRVSPACE. Dysk skompresowany to
jeden ukryty plik na dysku macierzystym, DBLSPACE.000, czytany przez
DBLSPACE.BIN, który DOS ładuje przed CONFIG.SYS; wiersz DBLSPACE.SYS /MOVE
przenosi go na ostateczne miejsce (z DEVICEHIGH do pamięci górnej). Ile
więcej zmieści dysk, zależy od plików: zwykle około dwa razy tyle; pliki
już spakowane nic nie zyskują. Ctrl+F5 lub Ctrl+F8 przy starcie pomijają
DBLSPACE.BIN (DOS 6.2). W DOS 6.2 SCANDISK sprawdza dyski skompresowane.
Przed kompresją zrób kopię zapasową.

Zobacz też: DRVSPACE, SCANDISK, CHKDSK, DEFRAG, CONFIG, DEVICE
