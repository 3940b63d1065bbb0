NUMLOCK - Włącza lub wyłącza Num Lock przy starcie DOS.

Składnia:
  NUMLOCK=ON|OFF

  ON           Włącza Num Lock: blok numeryczny wpisuje cyfry.
  OFF          Wyłącza Num Lock: blok numeryczny przesuwa kursor.

Przykłady:
  NUMLOCK=OFF
      Startuje z blokiem numerycznym jako klawiszami kursora.
  NUMLOCK=ON
      Startuje z blokiem numerycznym wpisującym cyfry.

NUMLOCK istnieje od DOS 6, to polecenie CONFIG.SYS. Bez niego Num Lock
zostaje taki, jak ustawił go BIOS komputera.

Zobacz też: CONFIG, SWITCHES, KEYB
