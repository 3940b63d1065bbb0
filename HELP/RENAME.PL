RENAME - Długa nazwa polecenia REN.

Składnia:
  RENAME [dysk:][ścieżka]nazwa1 nazwa2

RENAME i REN to jedno i to samo polecenie: oba nadają plikom nowe nazwy.
Wpisz HELP REN, aby poznać jego parametry i przykłady.

Zobacz też: REN
