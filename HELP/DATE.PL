DATE - Pokazuje datę, którą prowadzi DOS, lub ustawia nową.

Składnia:
  DATE [data]

  data         Nowa data, w kolejności, której używa ustawienie kraju:
               mm-dd-rr (USA), dd.mm.rr (Niemcy) lub rr-mm-dd (Japonia).
               Rok może mieć dwie lub cztery cyfry (1980 do 2099).

Przykłady:
  DATE
      Pokazuje datę i pyta o nową; sam Enter ją zachowuje.
  DATE 12-31-93
      Ustawia 31 grudnia 1993 w formacie USA.
  DATE 31.12.1993
      Ustawia ten sam dzień w formacie niemieckim (COUNTRY=049).

Ustawienie kraju pochodzi z wiersza COUNTRY= w CONFIG.SYS. W DOS 3.3
i nowszych DATE ustawia też zegar komputera podtrzymywany baterią.

Zobacz też: TIME, PROMPT
