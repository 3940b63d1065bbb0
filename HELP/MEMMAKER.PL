MEMMAKER - Przenosi sterowniki i programy rezydentne do pamięci górnej.

Składnia:
  MEMMAKER [/B] [/BATCH] [/SESSION] [/SWAP:dysk] [/T] [/UNDO] [/W:n,m]

  /B           Pokazuje swoje ekrany czarno-białe (monochromatyczne).
  /BATCH       Działa sam, bez pytań, przyjmując każdą domyślną odpowiedź.
  /SESSION     Używany przez sam MEMMAKER w trakcie pracy; nie wpisuj go.
  /SWAP:dysk   Litera dysku startowego, zanim kompresja dysku ją zamieniła.
  /T           Pomija sprawdzanie sieci Token Ring.
  /UNDO        Przywraca CONFIG.SYS i AUTOEXEC.BAT sprzed ostatniego użycia.
  /W:n,m       KB pamięci górnej zarezerwowane na bufory translacji Windows.

Przykłady:
  MEMMAKER
      Rozpoczyna optymalizację, z wyborem trybu ekspresowego lub własnego.
  MEMMAKER /UNDO
      Cofa zmiany ostatniego użycia, gdy komputer działa źle.

MEMMAKER istnieje od DOS 6, dla 386 lub nowszego. Dwa razy uruchamia komputer
ponownie i zmienia CONFIG.SYS i AUTOEXEC.BAT, dodając /L, /S do DEVICEHIGH, LH.

Zobacz też: EMM386, HIMEM, LH, DEVICE, MEM, CONFIG, DBLSPACE, DRVSPACE
