DEVICE - Ładuje sterownik urządzenia; DEVICEHIGH ładuje go do pamięci górnej.

Składnia:
  DEVICE=[dysk:][ścieżka]nazwa [parametry]
  DEVICEHIGH [/L:obszar[,rozmiar][;obszar[,rozmiar]...] [/S]]=
             [dysk:][ścieżka]nazwa [parametry]

  [dysk:][ścieżka]nazwa
               Plik sterownika, np. HIMEM.SYS lub EMM386.EXE.
  parametry    To, co przyjmuje sterownik; zob. jego temat.
  /L:obszar    Obszar pamięci górnej do użycia; rozmiar: ile bajtów musi mieć.
  /S           Zmniejsza obszar do rozmiaru podanego w /L podczas ładowania.

Przykłady:
  DEVICE=C:\DOS\ANSI.SYS
      Ładuje ANSI.SYS do pamięci konwencjonalnej.
  DEVICEHIGH=C:\DOS\ANSI.SYS
      Ładuje go do pamięci górnej, by pamięć konwencjonalna została wolna.

DEVICEHIGH istnieje od DOS 5, /L i /S od DOS 6. Wymaga HIMEM.SYS,
EMM386.EXE (z RAM lub NOEMS) i DOS=UMB; gdy brak miejsca, ładuje nisko.

Zobacz też: CONFIG, LH, DOS, HIMEM, EMM386, MEMMAKER, INSTALL, ANSI
