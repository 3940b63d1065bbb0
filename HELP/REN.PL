REN - Nadaje plikowi lub grupie plików nową nazwę.

Składnia:
  REN [dysk:][ścieżka]nazwa1 nazwa2

  [dysk:][ścieżka]
               Dysk i katalog plików; pominięte oznaczają bieżące.
  nazwa1       Plik, któremu zmienić nazwę; * i ? wybierają kilka.
  nazwa2       Nowa nazwa, bez dysku i ścieżki; * i ? zachowują stare litery.

Przykłady:
  REN LIST.TXT LIST.OLD
      LIST.TXT nazywa się teraz LIST.OLD.
  REN *.TXT *.BAK
      Daje każdemu plikowi .TXT z katalogu bieżącego rozszerzenie .BAK.
  REN A:\RAPORT.DOC RAPORT1.DOC
      Zmienia nazwę RAPORT.DOC na dysku A; plik zostaje, gdzie był.

REN nie przenosi plików na inny dysk ani do innego katalogu i nie przyjmuje
nazwy, która już istnieje. Większość wersji nie zmienia nazw katalogów;
potrafi to MOVE (od DOS 6).

Zobacz też: RENAME, COPY, DIR
