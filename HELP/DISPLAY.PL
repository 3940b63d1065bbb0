DISPLAY - DISPLAY.SYS: przełączanie stron kodowych (zestawów znaków) ekranu.

Składnia:
  DEVICE=[dysk:][ścieżka]DISPLAY.SYS CON[:]=([typ][,[hwcp][,n | ,(n,m)]])

  typ          EGA (dla EGA i VGA) lub LCD; pominięty: DISPLAY.SYS sam ustali.
  hwcp         Strona kodowa wbudowana w kartę, najczęściej 437.
  n            Ile stron kodowych można jeszcze przygotować: 0 do 6, LCD 0-1.
  m            Liczba podczcionek na stronę; domyślnie EGA 2, LCD 1.

Przykłady:
  DEVICE=C:\DOS\DISPLAY.SYS CON=(EGA,437,1)
      Ekran EGA lub VGA z własną stroną kodową 437 i miejscem na jeszcze jedną.
  NLSFUNC C:\DOS\COUNTRY.SYS
  MODE CON CP PREPARE=((850) C:\DOS\EGA.CPI)
  CHCP 850
      Potem, w AUTOEXEC.BAT: strona kodowa 850 jest przygotowana i włączona.

DISPLAY.SYS istnieje od DOS 3.3. Wymagają go MODE CON CP PREPARE,
SELECT i REFRESH, a także CHCP, by zmienić znaki ekranu; CHCP wymaga też
NLSFUNC. Sterownik ekranu innego producenta trzeba załadować wcześniej.

Zobacz też: MODE, CHCP, NLSFUNC, KEYB, COUNTRY, CONFIG
