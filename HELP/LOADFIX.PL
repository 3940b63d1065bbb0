LOADFIX - Uruchamia program powyżej pierwszych 64 KB pamięci.

Składnia:
  LOADFIX [dysk:][ścieżka]program [parametry]

  [dysk:][ścieżka]program
               Program do uruchomienia.
  parametry    Wiersz poleceń, który dostaje program, jak bez LOADFIX.

Przykłady:
  LOADFIX C:\GRY\CZOLGI.EXE
      Uruchamia CZOLGI.EXE wyżej, by uniknąć "Packed file is corrupt".
  LOADFIX C:\STARE\CALC.EXE SPRZEDAZ.DAT
      Uruchamia CALC.EXE powyżej pierwszych 64 KB i podaje mu SPRZEDAZ.DAT.

LOADFIX istnieje od DOS 5. Z DOS w HMA (DOS=HIGH) i sterownikami
w pamięci górnej DOS może załadować program w pierwszych 64 KB pamięci,
a niektóre starsze spakowane pliki .EXE nie potrafią się tam rozpakować:
kończą się komunikatem "Packed file is corrupt". LOADFIX najpierw zajmuje tę
niską pamięć, by program znalazł się nad nią, i zwalnia ją po jego końcu.
Dopisz LOADFIX przed zawodzącym poleceniem, także w pliku wsadowym.

Zobacz też: DOS, MEM, SETVER
