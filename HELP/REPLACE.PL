REPLACE - Zastępuje pliki kopiami o tej samej nazwie lub dodaje nowe.

Składnia:
  REPLACE źródło [cel] [/A] [/P] [/R] [/S] [/U] [/W]

  źródło       Dysk, ścieżka i nazwa nowych plików; wolno użyć * i ?.
  cel          Dysk i katalog do uaktualnienia; bez niego bieżący.
  /A           Zamiast tego dodaje pliki, których cel nie ma (nie z /S, /U).
  /P           Pyta przed zastąpieniem lub dodaniem każdego pliku.
  /R           Zastępuje także pliki tylko do odczytu.
  /S           Zastępuje też pliki w podkatalogach celu.
  /U           Zastępuje tylko pliki starsze od źródła (DOS 4 i nowsze).
  /W           Najpierw czeka na klawisz, by można było włożyć dyskietkę.

Przykłady:
  REPLACE A:*.* C:\PROG /S /U
      Zastępuje starsze pliki w C:\PROG i jego podkatalogach.
  REPLACE A:*.DOC C:\DOKUM /A
      Kopiuje pliki .DOC, których C:\DOKUM jeszcze nie ma.

REPLACE: DOS 3.2 i nowsze. Bez /U zastępuje pliki bez względu na daty.

Zobacz też: COPY, XCOPY, ATTRIB
