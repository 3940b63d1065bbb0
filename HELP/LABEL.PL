LABEL - Nadaje dyskowi nazwę (etykietę woluminu), zmienia ją lub usuwa.

Składnia:
  LABEL [dysk:][etykieta]

  dysk:        Dysk, któremu nadać etykietę; bez niego dysk bieżący.
  etykieta     Nowa etykieta, najwyżej 11 znaków.

Przykłady:
  LABEL A:KOPIA
      Nadaje dyskowi w stacji A etykietę KOPIA.
  LABEL
      Pokazuje etykietę dysku bieżącego i pyta o nową.

Bez podanej etykiety LABEL pokazuje obecną (oraz numer seryjny, DOS 4
i nowsze) i pyta o nową; sam Enter proponuje wtedy usunięcie obecnej
etykiety.
Etykieta nie może zawierać * ? / \ | . , ; : + = [ ] ( ) & ^ < > ani ".
LABEL nie działa na dyskach sieciowych ani na dyskach SUBST lub JOIN.

Zobacz też: VOL, FORMAT, DIR
