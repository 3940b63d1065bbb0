ATTRIB - Pokazuje atrybuty plików albo je ustawia i usuwa.

Składnia:
  ATTRIB [+R | -R] [+A | -A] [+S | -S] [+H | -H] [[dysk:][ścieżka]nazwa]
         [/S]

  +R | -R      Nadaje plikom atrybut tylko do odczytu albo go zdejmuje.
  +A | -A      Włącza lub wyłącza atrybut archiwalny (DOS 3.2 i nowsze).
  +S | -S      Włącza lub wyłącza atrybut systemowy (DOS 5 i nowsze).
  +H | -H      Ukrywa pliki przed DIR lub znów je pokazuje (DOS 5 i nowsze).
  [dysk:][ścieżka]nazwa  Pliki do obejrzenia lub zmiany; wolno użyć * i ?.
  /S           Obejmuje też wszystkie podkatalogi (DOS 3.3 i nowsze).

Przykłady:
  ATTRIB +R RAPORT.DOC
      Chroni RAPORT.DOC przed zmianą i usunięciem.
  ATTRIB -H -R NOTATKI.TXT
      Pokazuje i odblokowuje ukryty plik tylko do odczytu. R i A pliku ukrytego
      lub systemowego zmieniają się tylko, gdy w poleceniu podano też H lub S.
  ATTRIB -A C:\DANE\*.* /S
      Usuwa atrybut archiwalny wszystkich plików w C:\DANE i niżej.

Zobacz też: DIR, XCOPY, DEL, COPY
