KEYB - Ładuje układ klawiatury innego kraju lub języka.

Składnia:
  KEYB [xx[,[yyy][,[dysk:][ścieżka]plik]]] [/E] [/ID:nnn]

  xx           Kod: US UK GR FR SP IT SG SF BE NL LA SU NO DK PO SV CF
  yyy          Strona kodowa, z którą ma działać, np. 437 lub 850.
  [dysk:][ścieżka]plik
               Plik z układami, KEYBOARD.SYS.
  /E           Mówi KEYB, że na komputerze 8086 jest klawiatura rozszerzona.
  /ID:nnn      Wybiera układ: FR 120 lub 189, IT 141 lub 142, UK 166 lub 168.

Przykłady:
  KEYB GR,,C:\DOS\KEYBOARD.SYS
      Ładuje układ niemiecki dla używanej strony kodowej.
  KEYB
      Pokazuje używany układ i stronę kodową.

KEYB istnieje od DOS 3.3; pozostaje w pamięci. Ctrl+Alt+F1 przełącza
na układ amerykański, Ctrl+Alt+F2 z powrotem na załadowany. W CONFIG.SYS
(DOS 4 i nowsze): INSTALL=C:\DOS\KEYB.COM GR,,C:\DOS\KEYBOARD.SYS

Zobacz też: CHCP, MODE, NLSFUNC, COUNTRY, INSTALL
