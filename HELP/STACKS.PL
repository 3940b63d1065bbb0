STACKS - Rezerwuje stosy dla przerwań sprzętowych.

Składnia:
  STACKS=n,s

  n            Liczba stosów, 0 lub od 8 do 64.
  s            Rozmiar każdego stosu w bajtach, 0 lub od 32 do 512.

Przykłady:
  STACKS=9,256
      Przydziela dziewięć stosów po 256 bajtów.
  STACKS=0,0
      Nie przydziela stosów, co oszczędza pamięć.

STACKS istnieje od DOS 3.2, to polecenie CONFIG.SYS. Bez niego DOS
przydziela 9 stosów po 128 bajtów (żadnego na PC lub XT). Gdy przychodzi
przerwanie sprzętowe, DOS przełącza się na jeden z tych stosów. STACKS=0,0
zwalnia ich pamięć i działa na większości komputerów; gdyby DOS zatrzymał się
z błędem stosu, wróć do ustawienia domyślnego lub je zwiększ.

Zobacz też: CONFIG, BUFFERS, FILES, MEM
