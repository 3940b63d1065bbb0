BATCH - Pliki wsadowe: pliki tekstowe z poleceniami wykonywanymi kolejno.

Składnia:
  [dysk:][ścieżka]nazwa [parametry]

  nazwa        Plik z rozszerzeniem .BAT; .BAT można pominąć.
  parametry    Słowa po nazwie, które plik wsadowy czyta jako %1 do %9.

W pliku wsadowym:
  %0           Nazwa, pod którą uruchomiono plik wsadowy.
  %1 do %9     Pierwsze dziewięć parametrów; SHIFT przesuwa dalsze w dół.
  %%v          Zmienna polecenia FOR (w wierszu poleceń pisana %v).
  %nazwa%      Wartość zmiennej środowiskowej nazwa.
  %%           Pojedynczy znak %.
  @polecenie   Wykonuje polecenie bez pokazywania go (DOS 3.3 i nowsze).
  ECHO OFF     Wyłącza pokazywanie dalszych poleceń.
  :etykieta    Etykieta; GOTO etykieta przechodzi do wiersza po niej.
  IF ERRORLEVEL n polecenie
               Wykonuje polecenie, gdy ostatni program zakończył się
               kodem wyjścia n lub większym.
  CALL plik    Wykonuje inny plik wsadowy i wraca (DOS 3.3 i nowsze).

Przekierowania i potoki, w wierszu poleceń i w plikach wsadowych:
  polecenie < plik    Polecenie czyta dane wejściowe z pliku.
  polecenie > plik    Jego wyniki zastępują zawartość pliku.
  polecenie >> plik   Jego wyniki są dopisywane na końcu pliku.
  polecenie1 | polecenie2  Wyjście polecenia1 jest wejściem polecenia2.

Przykład:
  @ECHO OFF
  IF "%1"=="" GOTO UZYCIE
  XCOPY %1 A:\ /S
  IF ERRORLEVEL 1 ECHO Kopiowanie nie powiodło się.
  GOTO KONIEC
  :UZYCIE
  ECHO Podaj katalog do skopiowania, np. ZAPISZ C:\DOKUM
  :KONIEC
      ZAPISZ.BAT: kopiuje katalog na dysk A i zgłasza niepowodzenie.

AUTOEXEC.BAT, w katalogu głównym dysku startowego, wykonuje się sam przy
starcie DOS: ustawia PATH i PROMPT i ładuje programy rezydentne.
Plik wsadowy uruchomiony z innego bez CALL (lub, przed DOS 3.3, bez
COMMAND /C) nie wraca do niego. Większość poleceń wewnętrznych nie ustawia
kodu wyjścia. Ctrl+C pyta, czy przerwać zadanie wsadowe; T kończy plik.

Zobacz też: CALL, ECHO, FOR, GOTO, IF, SHIFT, CHOICE, PAUSE, REM, SET, COMMAND
