COUNTRY - Ustala kraj, którego formatów daty, godziny i liczb używa DOS.

Składnia:
  COUNTRY=xxx[,[yyy][,[dysk:][ścieżka]nazwa]]

  xxx          Kraj, zwykle wg kodu telefonicznego: 001 USA, 044 W. Brytania,
               049 Niemcy, 033 Francja, 034 Hiszpania, 041 Szwajcaria, 032
               Belgia, 039 Włochy, 002 Kanada (fr.), 003 Ameryka Łacińska.
  yyy          Strona kodowa (DOS 3.3 i nowsze).
  [dysk:][ścieżka]nazwa
               Plik kraju, COUNTRY.SYS (DOS 3.3 i nowsze); bez niego DOS
               szuka w katalogu głównym dysku startowego.

Przykłady:
  COUNTRY=049,850,C:\DOS\COUNTRY.SYS
      Formaty niemieckie ze stroną kodową 850.
  COUNTRY=044,,C:\DOS\COUNTRY.SYS
      Formaty brytyjskie ze zwykłą stroną kodową tego kraju.

COUNTRY (DOS 3 i nowsze, w CONFIG.SYS) ustala formaty daty, godziny, liczb
i waluty, porządek sortowania i zamianę na wielkie litery; bez niego: 001.

Zobacz też: CONFIG, KEYB, CHCP, NLSFUNC, MODE, DATE, TIME
