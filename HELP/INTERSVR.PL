INTERSVR - Udostępnia dyski i drukarki tego komputera innemu przez kabel.

Składnia:
  INTERSVR [dysk:[...]] [/X=dysk:[...]] [/LPT[:][n|adres]]
           [/COM[:][n|adres]] [/BAUD:szybkość] [/B] [/V]
  INTERSVR /RCOPY

  dysk:        Dyski do udostępnienia (domyślnie wszystkie).
  /X=dysk:     Dyski, których nie udostępniać.
  /LPT[:]      Czeka na klienta tylko na portach równoległych lub tylko na
               LPTn (lub na porcie pod tym adresem).
  /COM[:]      To samo dla portów szeregowych. Bez obu używa wszystkich.
  /BAUD:szybkość Najwyższa szybkość łącza szeregowego: 9600, 19200, 38400,
               57600 lub 115200 (domyślnie).
  /B           Pokazuje swój ekran czarno-biały.
  /V           Dla łącza szeregowego, gdy jeden komputer zamiera, kiedy drugi
               sięga do jego dysków lub drukarek: unika sporu o zegar.
  /RCOPY       Kopiuje pliki INTERLNK na komputer, który ich nie ma, przez
               szeregowy kabel null-modem; INTERSVR mówi, co wpisać na tamtym
               komputerze (polecenie MODE i CTTY).

Przykłady:
  INTERSVR
      Udostępnia każdy dysk i drukarkę przez port, którego używa klient.
  INTERSVR C: A: /LPT:1
      Udostępnia tylko dyski C i A, przez LPT1.
  INTERSVR /X=B:
      Udostępnia każdy dysk oprócz B.

INTERSVR istnieje od DOS 6; drugi komputer (klient) ładuje INTERLNK.
Gdy działa, wypełnia ekran tabelą, która litera klienta prowadzi do którego
dysku tutaj, a komputer tylko obsługuje klienta i nic innego nie robi;
Alt+F4 go kończy. Dysków sieciowych i CD-ROM nie można udostępnić.

Zobacz też: INTERLNK, MODE, CTTY
