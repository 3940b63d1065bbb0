CONFIG - CONFIG.SYS: polecenia, które ustawiają DOS podczas jego startu.

Składnia:
  polecenie=wartość

  BREAK        Sprawdza Ctrl+C przy każdym wywołaniu DOS (BREAK=ON).
  BUFFERS      Ustala, ile buforów dyskowych utrzymuje DOS.
  COUNTRY      Ustala formaty kraju i stronę kodową.
  DEVICE       Ładuje sterownik urządzenia; DEVICEHIGH do pamięci górnej.
  DOS          Ładuje DOS do HMA i udostępnia pamięć górną (DOS 5 i nowsze).
  DRIVPARM     Ustala parametry dysku, np. jego typ.
  FCBS         Ustala, ile bloków sterujących plików (FCB) może być otwartych.
  FILES        Ustala, ile plików może być otwartych naraz.
  INSTALL      Ładuje program rezydentny (DOS 4 i nowsze).
  LASTDRIVE    Ustala ostatnią literę dysku, którą DOS przyjmuje.
  NUMLOCK      Włącza lub wyłącza Num Lock (DOS 6 i nowsze).
  REM          Oznacza wiersz jako komentarz.
  SET          Wpisuje zmienną do środowiska (DOS 6 i nowsze).
  SHELL        Wskazuje interpreter poleceń i jego parametry.
  STACKS       Rezerwuje stosy dla przerwań sprzętowych.
  SWITCHES     Ustala specjalne opcje startu.

Menu (DOS 6 i nowsze):
  [nazwa]      Zaczyna blok wierszy o tej nazwie; [MENU] to samo menu.
  MENUITEM     MENUITEM=blok[,tekst]: pozycja, która wykonuje blok.
  MENUDEFAULT  MENUDEFAULT=blok[,sekundy]: wybór domyślny i czas na wybór.
  MENUCOLOR    MENUCOLOR=tekst[,tło]: kolory menu.
  SUBMENU      SUBMENU=blok[,tekst]: pozycja, która pokazuje inne menu.
  INCLUDE      INCLUDE=blok: włącza wiersze innego bloku.
  [COMMON]     Zaczyna wiersze wykonywane bez względu na wybór.

Przykład:
  [MENU]
  MENUITEM=SIEC,Start z siecią
  MENUITEM=ZWYKLY,Start bez sieci
  MENUDEFAULT=SIEC,10
      Oferuje bloki [SIEC] i [ZWYKLY], po 10 sekundach SIEC; potem
      AUTOEXEC.BAT może kontynuować przez GOTO %CONFIG%, nazwę bloku.

CONFIG.SYS leży w katalogu głównym dysku startowego; DOS czyta go przy
starcie, więc zmiana obowiązuje po ponownym uruchomieniu. Ładuj HIMEM.SYS,
potem EMM386.EXE, potem wiersze DEVICEHIGH; wiersze INSTALL wykonują się
po wszystkich wierszach DEVICE. DOS 6 i nowsze: F5 przy starcie pomija
CONFIG.SYS i AUTOEXEC.BAT, F8 pyta o każdy wiersz, ? przed = o jeden: DEVICE?=.

Zobacz też: DEVICE, DOS, FILES, INSTALL, SHELL, SWITCHES, HIMEM, EMM386, GOTO
