LASTDRIV - LASTDRIVE ustala ostatnią literę dysku, którą DOS przyjmuje.

Składnia:
  LASTDRIVE=x

  x            Litera od A do Z: ostatnia litera dysku, na którą DOS
               rezerwuje miejsce.

Przykłady:
  LASTDRIVE=Z
      Udostępnia każdą literę do Z dla dysków sieciowych i SUBST.
  LASTDRIVE=M
      Dopuszcza litery do M, co zajmuje mniej pamięci.

LASTDRIVE istnieje od DOS 3, to polecenie CONFIG.SYS. Bez niego
ostatnią literą jest E lub litera po ostatnim dysku komputera, jeśli ta
jest dalsza; litera przed istniejącymi już dyskami jest pomijana. SUBST
i dyski sieciowe potrzebują liter do LASTDRIVE. Każda litera zajmuje
trochę pamięci.

Zobacz też: CONFIG, SUBST, MSCDEX
