RMDIR - Długa nazwa polecenia RD.

Składnia:
  RMDIR [dysk:]ścieżka

RMDIR i RD to jedno i to samo polecenie: oba usuwają pusty katalog.
Wpisz HELP RD, aby poznać jego parametry i przykłady.

Zobacz też: RD
