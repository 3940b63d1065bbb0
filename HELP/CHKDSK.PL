CHKDSK - Sprawdza strukturę plików na dysku i podaje stan jego miejsca.

Składnia:
  CHKDSK [dysk:][[ścieżka]nazwa] [/F] [/V]

  dysk:        Dysk do sprawdzenia; bez niego dysk bieżący.
  [ścieżka]nazwa
               Pliki do zbadania pod kątem fragmentacji; wolno użyć * i ?.
  /F           Naprawia znalezione błędy, zamiast tylko je zgłaszać.
  /V           Wymienia po drodze każdy plik.

Przykłady:
  CHKDSK
      Sprawdza dysk bieżący i podaje stan jego miejsca oraz pamięci.
  CHKDSK A: /F
      Sprawdza dysk A i naprawia jego błędy.

Bez /F CHKDSK nic nie zmienia. Z /F może zamienić zgubione łańcuchy na pliki
FILEnnnn.CHK w katalogu głównym. Nie uruchamiaj CHKDSK /F, gdy działa Windows.
Odmawia, z komunikatem, dysków sieciowych i utworzonych przez SUBST, JOIN lub
ASSIGN. SCANDISK, DOS 6.2 i nowsze, sprawdza i naprawia dyski dokładniej.

Zobacz też: FORMAT, DIR, VOL, MEM, SCANDISK
