ERASE - Długa nazwa polecenia DEL.

Składnia:
  ERASE [dysk:][ścieżka]nazwa [/P]

ERASE i DEL to jedno i to samo polecenie: oba usuwają pliki z dysku.
Wpisz HELP DEL, aby poznać jego parametry i przykłady.

Zobacz też: DEL
