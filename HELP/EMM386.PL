EMM386 - EMM386.EXE: pamięć poszerzona (EMS) i pamięć górna na komputerze 386.

Składnia:
  DEVICE=[dysk:][ścieżka]EMM386.EXE [ON|OFF|AUTO] [pamięć] [RAM|NOEMS]
         [FRAME=adres|/Pmmmm] [X=mmmm-nnnn] [I=mmmm-nnnn] [HIGHSCAN]
         [MIN=rozmiar] [NOVCPI]
  EMM386 [ON|OFF|AUTO]

  ON           Udostępnia pamięć poszerzoną (domyślnie).
  OFF          Nie udostępnia; przy starcie EMM386 ładuje się wyłączony.
  AUTO         Udostępnia pamięć poszerzoną tylko, gdy program o nią prosi.
  pamięć       Najwięcej KB pamięci rozszerzonej do przydzielenia jako EMS:
               domyślnie 256 w DOS 5; w DOS 6 cała wolna.
  MIN=rozmiar  Ile KB pamięci poszerzonej EMM386 rezerwuje co najmniej, jeśli
               może (domyślnie 256; DOS 6 i nowsze).
  RAM          Udostępnia pamięć poszerzoną i bloki pamięci górnej.
  NOEMS        Tylko bloki pamięci górnej: bez pamięci poszerzonej i bez
               ramki stron, więc o 64 KB więcej pamięci górnej.
  FRAME=adres  Segment 64-kilobajtowej ramki stron, np. E000 (lub /PE000).
  X=mmmm-nnnn  Zakres pamięci górnej, którego nie ruszać, np. pamięć karty
               sieciowej.
  I=mmmm-nnnn  Zakres do użycia, choć EMM386 by go pominął, np.
               I=B000-B7FF w komputerze bez ekranu monochromatycznego.
  HIGHSCAN     Dokładniej szuka wolnej pamięci górnej (DOS 6 i nowsze).
  NOVCPI       Wyłącza VCPI, interfejs DOS extenderów (tylko z NOEMS).

Przykłady:
  DEVICE=C:\DOS\EMM386.EXE NOEMS
      Pamięć górna dla DEVICEHIGH i LH, ale bez pamięci poszerzonej.
  DEVICE=C:\DOS\EMM386.EXE 1024 RAM X=D000-D7FF
      1024 KB pamięci poszerzonej i pamięć górna; D000-D7FF zostaje wolne
      dla karty.
  EMM386 OFF
      W wierszu poleceń: wyłącza EMM386 do EMM386 ON. Odmawia, gdy EMM386
      udostępnia pamięć górną (RAM lub NOEMS, jak w obu wierszach powyżej).

EMM386.EXE istnieje od DOS 5, dla 386 lub nowszego. Załaduj przed nim
HIMEM.SYS; z RAM lub NOEMS DOS=UMB pozwala wtedy DEVICEHIGH i LH używać
pamięci górnej. Adresy to segmenty szesnastkowe. Samo EMM386 pokazuje stan.
Windows 3.x i niektóre gry wymagają wyłączenia EMM386 lub pewnych
przełączników; jeśli komputer zawiesza się po załadowaniu EMM386, wyklucz
pamięć kart przez X= lub pomiń HIGHSCAN.

Zobacz też: HIMEM, DOS, DEVICE, LH, MEMMAKER, MEM, CONFIG
