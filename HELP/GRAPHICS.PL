GRAPHICS - Pozwala Shift+Print Screen drukować ekran z grafiką.

Składnia:
  GRAPHICS [typ] [[dysk:][ścieżka]plik] [/R] [/B] [/LCD] [/PRINTBOX:STD|LCD]

  typ          Drukarka: COLOR1, COLOR4, COLOR8, GRAPHICS (domyślnie),
               GRAPHICSWIDE, THERMAL, HPDEFAULT, DESKJET, LASERJET, inne.
  [dysk:][ścieżka]plik  Profil drukarek, który je opisuje, GRAPHICS.PRO.
  /R           Drukuje czarne jako czarne; bez tego czarne wychodzi białe.
  /B           Drukuje też kolor tła (COLOR4 i COLOR8).
  /LCD         Drukuje obraz ekranu LCD, tak jak /PRINTBOX:LCD.
  /PRINTBOX:x  Wybiera wielkość obrazu, STD lub LCD, według profilu.

Przykłady:
  GRAPHICS
      Przygotowuje druk ekranów graficznych na graficznej drukarce igłowej.
  GRAPHICS LASERJETII /R
      Przygotowuje go dla drukarki LaserJet II; czarne drukuje jako czarne.

GRAPHICS zostaje w pamięci; bez niego Print Screen drukuje tylko ekrany
tekstowe. GRAPHICS.PRO, typy jak LASERJET i /PRINTBOX: DOS 4 i nowsze.

Zobacz też: MODE, PRINT
