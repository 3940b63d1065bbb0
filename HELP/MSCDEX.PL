MSCDEX - Daje stacji CD-ROM literę dysku, by DOS mógł czytać jej płyty.

Składnia:
  MSCDEX /D:nazwa [/D:nazwa2 ...] [/L:litera] [/M:bufory] [/E] [/V] [/S] [/K]

  /D:nazwa     Nazwa, którą sterownik CD-ROM dostał własnym przełącznikiem /D:.
  /L:litera    Litera pierwszej stacji CD-ROM; następne dostają kolejne.
  /M:bufory    Liczba buforów sektorów; więcej może czytać szybciej.
  /E           Umieszcza bufory sektorów w pamięci EMS, jeśli jest dostępna.
  /V           Pokazuje przy ładowaniu, ile zajmuje pamięci.
  /S           Pozwala udostępnić stację w sieci Windows for Workgroups.
  /K           Czyta płyty, których nazwy woluminów są po japońsku (Kanji).

Przykład:
  DEVICE=C:\CDROM\CDROM.SYS /D:MSCD001
  C:\DOS\MSCDEX.EXE /D:MSCD001 /L:E
      Wiersz w CONFIG.SYS ładuje sterownik producenta stacji; ten
      w AUTOEXEC.BAT czyni stację dyskiem E: pod tą nazwą.

MSCDEX (DOS 6 i nowsze) jest rezydentny; LH ładuje go do UMB. LASTDRIVE musi
sięgać jego liter. By SMARTDRV (DOS 6.2) buforował płyty, ładuj go po MSCDEX.

Zobacz też: DEVICE, CONFIG, LASTDRIV, SMARTDRV, LH
