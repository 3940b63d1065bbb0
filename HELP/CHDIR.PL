CHDIR - Długa nazwa polecenia CD.

Składnia:
  CHDIR [dysk:][ścieżka]
  CHDIR..

CHDIR i CD to jedno i to samo polecenie: oba pokazują lub zmieniają
katalog bieżący. Wpisz HELP CD, aby poznać jego parametry i przykłady.

Zobacz też: CD
