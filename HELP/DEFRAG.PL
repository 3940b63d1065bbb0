DEFRAG - Scala pofragmentowane pliki, by każdy leżał na dysku w jednym kawałku.

Składnia:
  DEFRAG [dysk:] [/F|/U] [/S[:]porz.] [/B] [/SKIPHIGH] [/LCD|/BW|/G0] [/H]

  dysk:        Dysk do uporządkowania; bez niego DEFRAG pyta.
  /F           Scala każdy plik i przenosi wolne miejsce na koniec.
  /U           Scala każdy plik, ale zostawia luki między plikami.
  /S[:]porz.   Sortuje: N nazwa, E rozszerz., D data, S rozmiar; - po: wspak.
  /B           Uruchamia komputer ponownie po skończeniu.
  /SKIPHIGH    Ładuje DEFRAG do pamięci konwencjonalnej, nie górnej.
  /LCD /BW /G0 Kolory LCD; czarno-biało; bez graficznej myszy i znaków.
  /H           Przenosi także pliki ukryte.

Przykłady:
  DEFRAG C: /F /S:N
      Porządkuje cały dysk C i sortuje każdy katalog według nazw.
  DEFRAG
      Otwiera ekran DEFRAG, by wybrać dysk i metodę.

DEFRAG: od DOS 6, nie pod Windows. Najpierw uruchom SCANDISK lub CHKDSK /F.

Zobacz też: CHKDSK, SCANDISK, FASTOPEN
