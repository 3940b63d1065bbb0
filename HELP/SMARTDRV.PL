SMARTDRV - Pamięć podręczna dysku: dane z dysku w pamięci, by dysk był szybszy.

Składnia:
  SMARTDRV [/X] [[dysk[+|-]]...] [/U] [/C|/R] [/F|/N] [/L] [/V|/Q|/S]
           [rozm_pocz [rozm_win]] [/E:n] [/B:n]
  DEVICE=[dysk:][ścieżka]SMARTDRV.EXE /DOUBLE_BUFFER

  dysk         Buforuje odczyty dysku; dysk+ odczyty i zapisy, dysk- nic.
               Bez podanego dysku: dyskietki do odczytu, dyski twarde do obu.
  /X           Bez buforowania zapisu na żadnym dysku (DOS 6.2 i nowsze).
  /U           Pomija buforowanie stacji CD-ROM (DOS 6.2 i nowsze).
  /F           Zapisuje zawartość bufora, zanim wróci znak zachęty
               (domyślnie w DOS 6.2 i nowszych).
  /N           Najpierw zwraca znak zachęty, zapisuje później (DOS 6.2).
  /C, /R       Zapisuje całą zawartość bufora; czyści go i zaczyna od nowa.
  /L /Q /V /S  Ładuje nisko; bez komunikatów; wszystkie komunikaty; stan.
  rozm_pocz    Rozmiar bufora w KB; rozm_win: jego rozmiar pod Windows.
  /E:n, /B:n   Rozmiar elementu bufora; bufora odczytu z wyprzedzeniem.
  /DOUBLE_BUFFER
               W CONFIG.SYS: podwójne buforowanie, którego potrzebują
               niektóre dyski SCSI pod EMM386 lub Windows; sam bufor ładuje
               się nadal w AUTOEXEC.BAT.

Przykłady:
  SMARTDRV C+ A- 2048
      Bufor 2048 KB, który czyta i zapisuje dysk C, a dysk A pomija.
  SMARTDRV /C
      Zapisuje to, co teraz czeka w buforze, zanim wyłączysz komputer.

SMARTDRV.EXE działa od DOS 6, w AUTOEXEC.BAT (DOS 5: SMARTDRV.SYS,
sterownik). Wyłączaj komputer tylko przy znaku zachęty: z /F (DOS 6.2)
wszystko jest już wtedy zapisane; w DOS 6.0 lub z /N poczekaj, aż dysk
przestanie pracować, albo najpierw wpisz SMARTDRV /C.

Zobacz też: BUFFERS, HIMEM, DEVICE, MEM, CONFIG, MSCDEX
