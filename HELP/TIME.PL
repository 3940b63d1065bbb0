TIME - Pokazuje godzinę, którą prowadzi DOS, lub ustawia nową.

Składnia:
  TIME [czas]

  czas         Nowa godzina jako gg:mm[:ss[.xx]]: godziny 0 do 23, minuty,
               a w razie potrzeby sekundy i setne części sekundy.

Przykłady:
  TIME
      Pokazuje godzinę i pyta o nową; sam Enter ją zachowuje.
  TIME 14:30
      Ustawia godzinę na wpół do trzeciej po południu.
  TIME 8:05:30
      Ustawia godzinę na 8:05 i 30 sekund rano.

Separatory zależą od ustawienia kraju (COUNTRY= w CONFIG.SYS); niektóre
wersje przyjmują też czas 12-godzinny z a lub p na końcu. W DOS 3.3
i nowszych TIME ustawia też zegar komputera podtrzymywany baterią.

Zobacz też: DATE, PROMPT
