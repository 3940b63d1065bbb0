CHCP - Pokazuje aktywną stronę kodową lub przełącza na inną.

Składnia:
  CHCP [nnn]

  nnn          Strona kodowa, na którą przełączyć. Musi ją zawierać plik
               kraju dla bieżącego kraju, np. 437 (Stany Zjednoczone), 850
               (wielojęzyczna), 852 (słowiańska), 860 (portugalska),
               863 (francuska kanadyjska) lub 865 (nordycka).

Przykłady:
  CHCP
      Pokazuje numer aktywnej teraz strony kodowej.
  CHCP 850
      Przełącza DOS i każde przygotowane urządzenie na stronę kodową 850.

CHCP istnieje od DOS 3.3. Wymaga załadowanego NLSFUNC, który czyta plik
kraju COUNTRY.SYS wskazany przez COUNTRY= w CONFIG.SYS lub podany wprost
NLSFUNC. CHCP przełącza każde urządzenie, które ma tę stronę kodową
przygotowaną: ekran przez DISPLAY.SYS i MODE CON CP PREPARE, klawiaturę
przez KEYB. Aby przełączyć jedno urządzenie, użyj MODE CP SELECT.

Zobacz też: NLSFUNC, MODE, COUNTRY, KEYB, DISPLAY
