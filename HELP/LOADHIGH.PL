LOADHIGH - Długa nazwa polecenia LH.

Składnia:
  LOADHIGH [/L:obszar[,rozmiar][;obszar[,rozmiar]...] [/S]]
           [dysk:][ścieżka]nazwa [parametry]

LOADHIGH i LH (DOS 5 i nowsze) to jedno i to samo polecenie: oba ładują
program do pamięci górnej. Wpisz HELP LH, aby poznać jego parametry
i przykłady.

Zobacz też: LH
