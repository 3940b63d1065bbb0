SET - Wymienia zmienne środowiska, dodaje do niego zmienną lub ją usuwa.

Składnia:
  SET [zmienna=[tekst]]

  zmienna      Nazwa zmiennej; DOS zamienia ją na wielkie litery.
  tekst        Wartość do nadania; pominięta: zmienna jest usuwana.

Przykłady:
  SET TEMP=C:\TEMP
      Nadaje TEMP wartość C:\TEMP; SET TEMP= znów ją usuwa.
  SET
      Wymienia każdą zmienną z jej wartością.

Bez odstępów wokół znaku równości: stałyby się częścią nazwy lub wartości.
Plik wsadowy czyta wartość zmiennej jako %zmienna%; w wierszu poleceń
interpretera DOS %zmienna% zostaje tak, jak wpisano. Po więcej miejsca na
środowisko uruchom interpreter z /E:rozmiar (w bajtach, DOS 3.2 i nowsze):
SHELL=C:\COMMAND.COM /E:1024 /P w CONFIG.SYS. DOS 6 i nowsze przyjmują też
wiersze SET w CONFIG.SYS, ustawiane przed uruchomieniem programów.

Zobacz też: PATH, PROMPT, ECHO, IF
