INTERLNK - Używa dysków i drukarek drugiego komputera przez kabel.

Składnia:
  DEVICE=[dysk:][ścieżka]INTERLNK.EXE [/DRIVES:n] [/NOPRINTER]
         [/COM[:][n|adres]] [/LPT[:][n|adres]] [/AUTO] [/NOSCAN]
         [/LOW] [/BAUD:szybkość] [/V]
  INTERLNK [klient[:]=[serwer[:]]]

W CONFIG.SYS, na komputerze, który używa drugiego (kliencie):
  /DRIVES:n    Ile liter dysków zająć dla serwera (domyślnie 3); 0 kieruje
               tylko drukarki.
  /NOPRINTER   Nie kieruje żadnych drukarek.
  /COM[:]      Szuka serwera tylko na portach szeregowych lub tylko na COMn
               (lub na porcie pod tym adresem).
  /LPT[:]      To samo dla portów równoległych. Bez obu próbuje wszystkich.
  /AUTO        Zostaje w pamięci tylko, gdy serwer odpowie przy starcie.
  /NOSCAN      Ładuje się, ale nie szuka serwera przy starcie.
  /LOW         Ładuje się do pamięci konwencjonalnej, nawet gdy górna jest
               wolna.
  /BAUD:szybkość Najwyższa szybkość łącza szeregowego: 9600, 19200, 38400,
               57600 lub 115200 (domyślnie).
  /V           Dla łącza szeregowego, gdy jeden komputer zamiera, kiedy drugi
               sięga do jego dysków lub drukarek: unika sporu o zegar.

W wierszu poleceń:
  klient:=serwer:
               Litera dysku klienta oznacza odtąd dysk serwera.
  klient:=     Znosi to połączenie dla tej litery.
  INTERLNK     Samo pokazuje, które litery i drukarki prowadzą do serwera.

Przykłady:
  DEVICE=C:\DOS\INTERLNK.EXE /DRIVES:4 /LPT
      Łączy przez port równoległy i zostawia cztery litery dla serwera.
  INTERLNK E:=A:
      Dysk E tego komputera czyta teraz i zapisuje dysk A serwera.

INTERLNK istnieje od DOS 6. Drugi komputer musi uruchomić INTERSVR,
a oba łączy kabel szeregowy null-modem lub równoległy kabel połączeniowy.
Połączone litery są za dyskami tego komputera. Narzędzia dyskowe, takie jak
CHKDSK, DEFRAG, DISKCOPY, FORMAT, SYS i UNDELETE, na nich nie działają.

Zobacz też: INTERSVR, DEVICE, CONFIG
