CHKDSK - Sprawdza strukturę plików na dysku i informuje o jego miejscu.

Składnia:
  CHKDSK [dysk:][[ścieżka]nazwa] [/F] [/V]

  dysk:        Dysk do sprawdzenia; bez niego dysk bieżący.
  [ścieżka]nazwa
               Pliki do zbadania pod kątem fragmentacji; wolno użyć * i ?.
  /F           Naprawia znalezione błędy, zamiast tylko je zgłaszać.
  /V           Wyświetla nazwę każdego sprawdzanego pliku.

Przykłady:
  CHKDSK
      Sprawdza dysk bieżący i informuje o jego miejscu oraz o pamięci.
  CHKDSK A: /F
      Sprawdza dysk A i naprawia jego błędy.

Bez /F CHKDSK nic nie zmienia. Z /F może zamienić zagubione łańcuchy w pliki
FILEnnnn.CHK w katalogu głównym. Nie uruchamiaj CHKDSK /F, gdy działa Windows.
Z komunikatem odmawia pracy na dyskach sieciowych i utworzonych przez SUBST,
JOIN lub ASSIGN. SCANDISK (od DOS 6.2) sprawdza i naprawia dyski dokładniej.

Zobacz też: FORMAT, DIR, VOL, MEM, SCANDISK
