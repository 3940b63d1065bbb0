DIR - Pokazuje nazwy, rozmiary i daty plików w katalogu.

Składnia:
  DIR [dysk:][ścieżka][nazwa] [/P] [/W] [/A[[:]atrybuty]]
      [/O[[:]porządek]] [/S] [/B] [/L] [/C[H]]

  [dysk:][ścieżka][nazwa]
               Co wyświetlić; bez tego katalog bieżący.
  /P           Czeka na klawisz po każdym pełnym ekranie.
  /W           Lista szeroka: same nazwy, po pięć w wierszu.
  /A           Samo /A: każdy plik, także ukryte i systemowe. Z literami:
               tylko pliki o tych atrybutach: D katalog, H ukryty, S systemowy,
               R tylko do odczytu, A archiwalny; -H: pliki bez H.
  /O           Porządek: N nazwa, E rozszerzenie, D data i godzina, S rozmiar,
               G najpierw katalogi, C stopień kompresji (DOS 6); - przed
               literą odwraca porządek. Samo /O: wg nazw, najpierw katalogi.
  /S           Obejmuje też każdy podkatalog. Każdy katalog jest wyświetlany
               i sortowany osobno: /O porządkuje pliki w każdym z nich.
  /B           Same nazwy: bez nagłówka i podsumowań.
  /L           Pokazuje nazwy małymi literami.
  /C           Pokazuje, jak mocno jest skompresowany każdy plik na dysku
               DoubleSpace lub DriveSpace (DOS 6 i nowsze); /CH liczy
               stopień według wielkości jednostki alokacji dysku macierzystego.

Przykłady:
  DIR /A /P
      Każdy plik katalogu bieżącego, także ukryte, ekran po ekranie.
  DIR C:\*.TXT /S /O-D
      Pliki .TXT w każdym katalogu dysku C, w każdym katalogu najpierw
      najnowsze.
  SET DIRCMD=/O /P
      Każde DIR jest sortowane i stronicowane; DIR /-P raz pomija /P.

/A, /O, /S, /B, /L i DIRCMD są w DOS 5 i nowszych.

Zobacz też: ATTRIB, TREE, CD, MORE
