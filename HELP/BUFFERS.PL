BUFFERS - Ustala, ile buforów dyskowych DOS utrzymuje w pamięci.

Składnia:
  BUFFERS=n[,m]

  n            Liczba buforów dyskowych, od 1 do 99. Każdy mieści jeden
               sektor, który DOS odczytał lub zaraz zapisze.
  m            Liczba buforów drugiej pamięci podręcznej, która czyta
               z wyprzedzeniem, od 0 do 8 (DOS 4 i nowsze).

Przykłady:
  BUFFERS=20
      Przydziela 20 buforów dyskowych.
  BUFFERS=30,4
      Przydziela 30 buforów i 4 dodatkowe do odczytu z wyprzedzeniem.

BUFFERS to polecenie pliku CONFIG.SYS; zmiana działa po ponownym starcie.
Bez niego DOS sam dobiera liczbę do pamięci i dysków. Więcej buforów
przyspiesza pracę dysku, ale zajmuje pamięć; przy pamięci podręcznej
dysku, takiej jak SMARTDRV, wystarczy od 10 do 20. Przy DOS=HIGH DOS
umieszcza bufory w obszarze pamięci wysokiej (HMA).

Zobacz też: CONFIG, SMARTDRV, DOS, FILES
