ANSI - ANSI.SYS, sterownik: kody ESC sterują ekranem i klawiszami.

Składnia:
  DEVICE=[dysk:][ścieżka]ANSI.SYS [/X] [/K] [/R]

  /X           Odróżnia dodatkowe klawisze rozszerzonej klawiatury (szare
               strzałki, Home, End itd.) od tych samych klawiszy na bloku
               numerycznym (DOS 4 i nowsze).
  /K           Pomija dodatkowe klawisze, jak przy zwykłej klawiaturze.
  /R           Przewija wiersze w sposób dogodny dla czytników ekranu (DOS 6).

Kody (ESC to znak Escape, w PROMPT $E; n to liczba):
  ESC[r;cH     Stawia kursor w wierszu r, kolumnie c (ESC[H: lewy górny róg).
  ESC[nA       Przesuwa kursor o n wierszy w górę; ESC[nB w dół, ESC[nC
               w prawo i ESC[nD w lewo o n kolumn.
  ESC[s        Zapamiętuje położenie kursora; ESC[u przywraca je.
  ESC[2J       Czyści ekran i stawia kursor w lewym górnym rogu.
  ESC[K        Czyści wiersz od kursora do końca.
  ESC[n;...m   Ustawia atrybuty: 0 zwykły, 1 jasny, 4 podkreślenie (ekrany
               monochromatyczne), 5 miganie, 7 odwrócenie, 8 ukrycie; 30 do
               37 kolor tekstu, 40 do 47 tło: ostatnia cyfra to 0 czarny,
               1 czerwony, 2 zielony, 3 żółty, 4 niebieski, 5 purpurowy,
               6 turkusowy, 7 biały.
  ESC[=nh      Ustawia tryb ekranu n (3: 80x25 w kolorze); ESC[=7h włącza
               zawijanie na końcu wiersza, ESC[=7l je wyłącza.
  ESC[6n       Podaje położenie kursora, jakby je wpisano: ESC[r;cR.
  ESC[k;"tekst"p
               Klawisz k wpisuje tekst: k to kod jego znaku lub 0;n dla
               klawisza takiego jak F1 (0;59); ;13 po tekście dodaje Enter.

Przykłady:
  DEVICE=C:\DOS\ANSI.SYS
      Wiersz pliku CONFIG.SYS, który ładuje sterownik.
  PROMPT $E[1;33;44m$P$G$E[0m
      Pokazuje dysk i katalog na jasnożółto na niebieskim tle, po czym wraca
      do zwykłych kolorów dla tego, co wpisujesz.
  PROMPT $E[0;68;"DIR";13p$P$G
      Klawisz F10 wpisuje DIR i Enter; znak zachęty to nadal dysk i katalog.

Litery kodów trzeba wpisywać dokładnie tak, jak pokazano: wielkie i małe
litery znaczą co innego. Kody docierają do ANSI.SYS przez wyjście DOS, na
przykład z PROMPT, ECHO lub TYPE; programy piszące wprost na ekran omijają
go. MODE CON LINES= wymaga ANSI.SYS. DEVICEHIGH= może go załadować do
pamięci górnej.

Zobacz też: PROMPT, MODE, DEVICE, CONFIG, ECHO, TYPE
