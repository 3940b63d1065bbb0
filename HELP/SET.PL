SET - Wymienia zmienne środowiska, dodaje do niego zmienną lub ją usuwa.

Składnia:
  SET [zmienna=[tekst]]

  zmienna      Nazwa zmiennej; DOS zamienia ją na wielkie litery.
  tekst        Wartość do nadania; gdy ją pominiesz, zmienna jest usuwana.

Przykłady:
  SET TEMP=C:\TEMP
      Nadaje TEMP wartość C:\TEMP; SET TEMP= znów ją usuwa.
  SET
      Wymienia każdą zmienną z jej wartością.

Nie wstawiaj odstępów przy znaku równości: weszłyby do nazwy lub wartości.
Plik wsadowy czyta wartość zmiennej jako %zmienna%; w wierszu poleceń
interpretera DOS %zmienna% zostaje tak, jak wpisano. Aby mieć więcej miejsca
na środowisko uruchom interpreter z /E:rozmiar (w bajtach, DOS 3.2 i nowsze):
SHELL=C:\COMMAND.COM /E:1024 /P w CONFIG.SYS. DOS 6 i nowsze przyjmują też
wiersze SET w CONFIG.SYS, wykonywane, zanim ruszy jakikolwiek program.

Zobacz też: PATH, PROMPT, ECHO, IF
