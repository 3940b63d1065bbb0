FOR - Wykonuje jedno polecenie dla każdego pliku lub słowa z listy.

Składnia:
  FOR %zmienna IN (zbiór) DO polecenie [parametry]

  %zmienna     Jednoliterowa zmienna, która przyjmuje po kolei każdy
               element zbioru; w tej postaci w wierszu poleceń.
  %%zmienna    Ta sama zmienna w pliku wsadowym.
  (zbiór)      Nazwy plików i słowa, oddzielone odstępami, przecinkami,
               średnikami lub znakami równości. Nazwa z * lub ? oznacza
               każdy pasujący plik: tylko pliki, nie katalogi.
  polecenie    Co wykonać dla każdego elementu; zmienna w nim jest
               zastępowana elementem.
  parametry    Przełączniki i parametry polecenia; też mogą zawierać
               zmienną.

Przykłady:
  FOR %F IN (*.TXT) DO TYPE %F
      Pokazuje każdy plik .TXT z katalogu bieżącego.
  FOR %%F IN (%1 %2 %3) DO COPY %%F A:
      W pliku wsadowym: kopiuje na dysk A pliki podane w trzech
      pierwszych parametrach.
  FOR %%D IN (A: B:) DO DIR %%D /W
      W pliku wsadowym: wyświetla dysk A, potem dysk B, w formacie szerokim.

Nazwa bez * i ? jest przyjmowana dosłownie, nawet gdy takiego pliku nie ma;
a gdy do nazwy z nimi nic nie pasuje, polecenie nie wykona się ani razu.
Większość wersji nie pozwala, by FOR wykonywał inne FOR.
Aby wykonać plik wsadowy dla każdego elementu i wracać po każdym, poprzedź
jego nazwę poleceniem CALL (DOS 3.3 i nowsze).

Zobacz też: IF, CALL, GOTO, SHIFT, ECHO
