SHELL - Wskazuje interpreter poleceń, który uruchamia DOS, i jego parametry.

Składnia:
  SHELL=[dysk:][ścieżka]nazwa [parametry]

  [dysk:][ścieżka]nazwa
               Interpreter poleceń, z reguły COMMAND.COM.
  parametry    Jego parametry; dla COMMAND.COM katalog, w którym leży,
               /E:rozmiar dla środowiska i /P, by został na stałe.

Przykłady:
  SHELL=C:\DOS\COMMAND.COM C:\DOS\ /E:1024 /P
      Uruchamia COMMAND.COM z C:\DOS, każe mu doładowywać się stamtąd
      i daje mu 1024 bajty środowiska.
  SHELL=C:\DOS\COMMAND.COM C:\DOS\ /P /MSG
      Przechowuje też komunikaty błędów w pamięci, przy starcie z dyskietki.

SHELL istnieje od DOS 2, to polecenie CONFIG.SYS. Bez SHELL DOS
uruchamia COMMAND.COM z katalogu głównego dysku startowego. Bez /P
AUTOEXEC.BAT nie jest wykonywany. Nowy wiersz SHELL testuj, mając pod
ręką dyskietkę startową.

Zobacz też: COMMAND, CONFIG, SET, EXIT
