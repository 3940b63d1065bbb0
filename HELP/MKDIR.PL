MKDIR - Długa nazwa polecenia MD.

Składnia:
  MKDIR [dysk:]ścieżka

MKDIR i MD to jedno i to samo polecenie: oba tworzą nowy katalog.
Wpisz HELP MD, aby poznać jego parametry i przykłady.

Zobacz też: MD
