PRINT - Drukuje pliki tekstowe w tle, podczas gdy pracujesz dalej.

Składnia:
  PRINT [/D:urządzenie] [/B:rozmiar] [/U:t1] [/M:t2] [/S:t3] [/Q:n] [/T]
        [[dysk:][ścieżka]plik...] [/C] [/P]

  /D:urządzenie Port drukarki, np. LPT1 lub COM1 (domyślnie PRN).
  /B:rozmiar   Bajty czytane z pliku naraz (domyślnie 512).
  /U /M /S     Takty zegara: czekanie na zajętą (1), znak (2), kolejka (8).
  /Q:n         Ile plików mieści kolejka, 4 do 32 (domyślnie 10).
  /T           Usuwa wszystkie pliki z kolejki.
  plik         Plik do druku; /C po nim wyjmuje go i dalsze pliki z kolejki,
               /P je do niej wstawia (domyślnie).

Przykłady:
  PRINT LIST.TXT RAPORT.TXT
      Wstawia oba pliki do kolejki; znak zachęty wraca od razu.
  PRINT
      Pokazuje pliki czekające na wydruk.

PRINT: DOS 2 i nowsze; /D, /B, /U, /M, /S i /Q liczą się tylko przy ładowaniu.

Zobacz też: GRAPHICS, MODE, TYPE
