SYS - Czyni dysk startowym, kopiując na niego pliki systemowe DOS.

Składnia:
  SYS [dysk:][ścieżka] dysk:

  [dysk:][ścieżka]
               Skąd brać pliki systemowe (DOS 4 i nowsze).
  dysk:        Dysk, na który trafią pliki systemowe.

Przykłady:
  SYS A:
      Czyni dyskietkę w stacji A dyskiem startowym.
  SYS C:\ A:
      Bierze pliki systemowe z C:\ dla dyskietki w stacji A.

Pliki systemowe to dwa ukryte pliki, których nazwy różnią się między
wersjami DOS. DOS 5 i nowsze kopiują też COMMAND.COM; przy starszych
wersjach skopiuj go sam poleceniem COPY. Starsze wersje wymagają też wolnego
miejsca na początku dysku, takiego jak zostawia FORMAT /B.

Zobacz też: FORMAT, COPY, XCOPY
