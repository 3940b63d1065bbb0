DOSSHELL - Uruchamia programy i obsługuje pliki z menu zamiast poleceń.

Składnia:
  DOSSHELL [/T[:rozdz[n]] | /G[:rozdz[n]]] [/B]

  /T           Pokazuje powłokę w trybie tekstowym.
  /G           Pokazuje powłokę w trybie graficznym.
  :rozdz[n]    Rozdzielczość: L (niska), M (średnia) lub H (wysoka); im
               wyższa, tym więcej wierszy. n wybiera jeden z kilku trybów.
  /B           Pokazuje powłokę czarno-białą.

Przykłady:
  DOSSHELL
      Uruchamia powłokę w trybie ekranu, którego używała ostatnio.
  DOSSHELL /G:L /B
      Uruchamia ją w trybie graficznym o niskiej rozdzielczości, czarno-białą.

DOSSHELL istnieje w DOS od 4 do 6.0 (w DOS 4 to plik wsadowy z własnymi
przełącznikami); DOS 6.2 i 6.22 mają go tylko na dyskietce uzupełniającej.
Powłoka pokazuje dyski, katalogi i pliki, wymienia programy i, od DOS 5,
przełącza między uruchomionymi z niej programami. Zamyka ją Plik, Zakończ.

Zobacz też: DIR, COPY, MOVE, TREE, EDIT, EGA
