DEL - Usuwa pliki z dysku.

Składnia:
  DEL [dysk:][ścieżka]nazwa [/P]

  [dysk:][ścieżka]
               Dysk i katalog plików; pominięte oznaczają bieżące.
  nazwa        Plik do usunięcia; * i ? wybierają kilka.
  /P           Pyta o każdy plik przed jego usunięciem (DOS 4 i nowsze).

Przykłady:
  DEL C:\TEMP\*.BAK
      Usuwa każdy plik .BAK z C:\TEMP.
  DEL *.TMP /P
      Pyta T lub N o każdy plik .TMP w katalogu bieżącym.

DEL *.* lub nazwa katalogu zamiast nazwy pliku opróżnia ten katalog po
pytaniu, czy na pewno. Pliki tylko do odczytu, ukryte i systemowe zostają
(zob. ATTRIB), podobnie katalogi (zob. RD). UNDELETE, DOS 5 i nowsze, często
odzyska dopiero co usunięty plik; DELTREE, DOS 6 i nowsze, usuwa katalog
z całą zawartością.

Zobacz też: ERASE, RD, ATTRIB, DIR, UNDELETE, DELTREE
