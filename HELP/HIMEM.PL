HIMEM - HIMEM.SYS, menedżer pamięci rozszerzonej (XMS) i obszaru HMA.

Składnia:
  DEVICE=[dysk:][ścieżka]HIMEM.SYS [przełączniki]

  /A20CONTROL  :OFF przejmuje linię A20 tylko, gdy była wyłączona (dom. :ON).
  /HMAMIN      =m: ilu KB program musi zażądać, by dostać HMA, 0 do 63.
  /INT15       =xxxx: KB zarezerwowane dla starych programów z przerwaniem 15h.
  /NUMHANDLES  =n: bloki XMS używane naraz, 1 do 128 (domyślnie 32).
  /MACHINE     :x: typ komputera, jeśli HIMEM.SYS źle obsługuje A20.
  /SHADOWRAM   :OFF oddaje shadow RAM jako zwykłą pamięć (niektóre komputery).
  /CPUCLOCK    :ON zachowuje szybkość procesora, jeśli HIMEM.SYS ją zmienia.
  /TESTMEM     :OFF pomija test pamięci przy starcie (DOS 6.2 i nowsze).
  /VERBOSE     Pokazuje wszystkie komunikaty przy ładowaniu (DOS 6 i nowsze).

Przykład:
  DEVICE=C:\DOS\HIMEM.SYS /TESTMEM:OFF
      Ładuje HIMEM.SYS bez testu pamięci, by start był szybszy.

HIMEM.SYS istnieje od DOS 5, dla 286 lub nowszego z pamięcią rozszerzoną.
Musi być w pierwszym wierszu DEVICE: wymagają go DOS=HIGH, EMM386 i DEVICEHIGH.

Zobacz też: EMM386, DOS, DEVICE, CONFIG, MEM
