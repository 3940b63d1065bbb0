MSD - Bada komputer i podaje jego pamięć, porty i urządzenia.

Składnia:
  MSD [/B] [/I]
  MSD [/I] /F[dysk:][ścieżka]plik | /P[dysk:][ścieżka]plik |
      /S[[dysk:][ścieżka]plik]

  /B           Wyświetla MSD w czerni i bieli.
  /I           Pomija wstępne badanie sprzętu (gdy MSD się na nim zawiesza).
  /F           Jak /P, ale najpierw pyta o nazwisko, adres i uwagi.
  /P           Zapisuje pełny raport do pliku, o nic nie pytając.
  /S           Zapisuje podsumowanie do pliku lub, bez pliku, na ekran.

Przykłady:
  MSD
      Otwiera ekran działów: wyróżniona litera otwiera dział, F3 kończy.
  MSD /PC:\RAPORT.TXT
      Zapisuje pełny raport o tym komputerze do C:\RAPORT.TXT.

MSD: MS-DOS 6 i nowsze oraz Windows 3.1; dane są najpewniejsze bez Windows.
Menu File pokazuje CONFIG.SYS, AUTOEXEC.BAT i pliki .INI Windows.

Zobacz też: MEM, MEMMAKER, CONFIG
