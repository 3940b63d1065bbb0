LH - Ładuje program do pamięci górnej, by pamięć konwencjonalna została wolna.

Składnia:
  LH [/L:obszar[,rozmiar][;obszar[,rozmiar]...] [/S]] [dysk:][ścieżka]nazwa
     [parametry]

  /L:obszar    Obszar pamięci górnej, do którego ładować, według numeru
               (0 to pamięć konwencjonalna); rozmiar: ile bajtów musi tam
               być wolnych; dalsze obszary po ; (DOS 6 i nowsze).
  /S           Zmniejsza obszar do rozmiaru z /L (DOS 6 i nowsze).
  nazwa        Program rezydentny do załadowania i jego parametry.

Przykłady:
  LH C:\DOS\DOSKEY
      Ładuje DOSKEY do pamięci górnej.
  LH /L:1 C:\DOS\SMARTDRV.EXE
      Ładuje SMARTDRV do obszaru 1 (DOS 6 i nowsze).

LH istnieje od DOS 5; LOADHIGH to jego długa nazwa. Wymaga HIMEM.SYS,
sterownika pamięci górnej (EMM386.EXE z RAM lub NOEMS) i DOS=UMB.
Gdy brak tam miejsca, bez ostrzeżenia ładuje program nisko.

Zobacz też: LOADHIGH, DEVICE, DOS, HIMEM, EMM386, MEMMAKER, MEM
