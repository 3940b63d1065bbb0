AUTOEXEC - AUTOEXEC.BAT: plik wsadowy, który DOS sam wykonuje przy starcie.

Typowy plik C:\AUTOEXEC.BAT w DOS 6:
  @ECHO OFF                Nie pokazuje żadnego z dalszych poleceń.
  PROMPT $P$G              Znak zachęty pokazuje dysk i katalog.
  PATH C:\DOS;C:\WINDOWS   Gdzie DOS szuka programów.
  SET TEMP=C:\TEMP         Gdzie programy zapisują pliki tymczasowe.
  LH C:\DOS\SMARTDRV.EXE   Ładuje pamięć podręczną dysku do pamięci górnej.
  LH C:\MOUSE\MOUSE.COM    Sterownik myszy, z dyskietki dołączonej do myszy.
  LH C:\DOS\DOSKEY         Przywołuje i pozwala poprawiać wpisane polecenia.

AUTOEXEC.BAT leży w katalogu głównym dysku, z którego startuje DOS. Po
CONFIG.SYS wykonuje go raz COMMAND.COM, bo ten startuje z /P (tak jest, o ile
wiersz SHELL nie mówi inaczej); bez tego pliku DOS pyta o datę i godzinę.
To plik wsadowy jak każdy inny: edytuj go programem EDIT; zmiana
obowiązuje od następnego startu. LH istnieje od DOS 5 i wymaga DOS=UMB.
DOS 6 i nowsze: F5, naciśnięty, gdy DOS pokazuje komunikat startowy, pomija
CONFIG.SYS i AUTOEXEC.BAT; F8 pyta o każdy wiersz CONFIG.SYS, a potem, czy
wykonać AUTOEXEC.BAT (DOS 6.2 i nowsze: o każdy jego wiersz).
Po menu w CONFIG.SYS zmienna %CONFIG% zawiera nazwę wybranego bloku, więc
GOTO %CONFIG% pozwala każdemu wyborowi wykonać własną część pliku.

Zobacz też: BATCH, CONFIG, PATH, PROMPT, SET, LH, DOSKEY, SMARTDRV, SHELL
