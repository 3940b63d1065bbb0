MODE - Ustawia ekran, klawiaturę, porty szeregowe, drukarki i strony kodowe.

Składnia:
  MODE CON[:] [COLS=c] [LINES=n]
  MODE CO80 | BW80 | MONO | 80 | 40
  MODE CON[:] RATE=r DELAY=d
  MODE COMm[:] [BAUD=]b[,[PARITY=]p[,[DATA=]d[,[STOP=]s[,[RETRY=]r]]]]
  MODE LPTn[:] [COLS=80|132] [LINES=6|8] [RETRY=r]
  MODE LPTn[:]=COMm[:]
  MODE urządzenie CP PREPARE=((cp[,cp...]) [dysk:][ścieżka]plik.CPI)
  MODE urządzenie CP SELECT=cp | MODE urządzenie CP REFRESH
  MODE [urządzenie] [CP] [/STATUS]

  COLS=c       Kolumny ekranu, 40 lub 80; znaki w wierszu drukarki.
  LINES=n      Wiersze ekranu, 25, 43 lub 50; wiersze drukarki na cal, 6 lub 8.
  CO80 BW80    80 kolumn w kolorze lub w odcieniach szarości.
  MONO         Przełącza na kartę monochromatyczną.
  80 40        80 lub 40 kolumn.
  RATE=r       Tempo powtarzania klawisza: 1 (najwolniej) do 32 (najszybciej).
  DELAY=d      Opóźnienie przed powtarzaniem: 1 do 4 ćwierci sekundy.
  b            Szybkość w bodach, 110 do 19200; wystarczą dwie pierwsze cyfry.
  p            Parzystość: N brak, E parzysta, O nieparzysta.
  d, s         Bity danych i bity stopu, np. 8 i 1.
  RETRY=r      Przy zajętym porcie: E zgłasza błąd, B zgłasza zajętość,
               P ponawia próby, R zgłasza gotowość, N nic nie robi.
  urządzenie   CON dla ekranu lub LPT1 do LPT3.
  cp           Strona kodowa: 437, 850, 852, 860, 863 lub 865.

Przykłady:
  MODE CON COLS=80 LINES=50
      Pokazuje 50 wierszy po 80 kolumn na ekranie VGA.
  MODE COM1:96,N,8,1
      Ustawia COM1: 9600 bodów, bez parzystości, 8 bitów danych, 1 bit stopu.
  MODE LPT1=COM1
      Kieruje wydruki dla LPT1 do portu szeregowego COM1.
  MODE CON CP PREPARE=((850) C:\DOS\EGA.CPI)
      Ładuje stronę kodową 850 dla ekranu; MODE CON CP SELECT=850 ją włącza.

COLS=, LINES=, RATE=, DELAY= i formy z BAUD= działają od DOS 4; LINES=
wymaga ANSI.SYS. Formy stron kodowych działają od DOS 3.3 i wymagają
DISPLAY.SYS w CONFIG.SYS dla ekranu; CP można pisać CODEPAGE, PREPARE PREP,
SELECT SEL, REFRESH REF. CP REFRESH ładuje stronę kodową ponownie, np. po
wyłączeniu drukarki. Samo MODE LPTn kończy kierowanie do portu szeregowego.
Samo MODE pokazuje stan każdego urządzenia.

Zobacz też: ANSI, CHCP, KEYB, NLSFUNC, CONFIG, DISPLAY
