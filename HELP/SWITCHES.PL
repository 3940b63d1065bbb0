SWITCHES - Ustala specjalne opcje startu DOS.

Składnia:
  SWITCHES=[/K] [/F] [/N] [/W]

  /K           Traktuje klawiaturę rozszerzoną jak zwykłą (DOS 4 i nowsze).
  /F           Pomija dwusekundowe czekanie na F5 i F8 (DOS 6 i nowsze).
  /N           Wyłącza F5 i F8 przy starcie (DOS 6 i nowsze).
  /W           Informuje DOS, że WINA20.386 nie leży w katalogu głównym
               (DOS 5 i 6.0).

Przykłady:
  SWITCHES=/F
      Startuje bez przerwy na F5 i F8.
  SWITCHES=/N /F
      Nikt nie może pominąć CONFIG.SYS i AUTOEXEC.BAT; start jest szybszy.

SWITCHES jest w DOS 4 i nowszych, to polecenie CONFIG.SYS. /K służy
programom, które nie znają dodatkowych klawiszy klawiatury rozszerzonej;
przy ANSI.SYS podaj też ANSI.SYS /K.

Zobacz też: CONFIG, ANSI, KEYB, NUMLOCK, AUTOEXEC
