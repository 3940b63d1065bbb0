SETVER - Prowadzi tablicę programów, którym DOS podaje starszy numer wersji.

Składnia:
  SETVER [dysk:ścieżka] [plik n.nn]
  SETVER [dysk:ścieżka] plik /DELETE [/QUIET]

  dysk:ścieżka Gdzie jest SETVER.EXE, który zawiera tablicę.
  plik         Nazwa programu z rozszerzeniem, np. STARY.EXE.
  n.nn         Wersja DOS, którą mu podawać, np. 3.30 lub 4.01.
  /DELETE      Usuwa program z tablicy (krótko /D).
  /QUIET       Nie pokazuje komunikatu przy usuwaniu.

Przykłady:
  SETVER
      Wymienia programy z tablicy wraz z ich wersjami.
  SETVER STARY.EXE 3.30
      Od następnego startu DOS podaje STARY.EXE wersję 3.30.

SETVER istnieje od DOS 5. Tablica działa tylko, gdy CONFIG.SYS ładuje
ją przez DEVICE=C:\DOS\SETVER.EXE, a zmiany obowiązują po ponownym starcie.
Program, któremu podano starszą wersję, może i tak źle działać z obecną.

Zobacz też: VER, DEVICE, CONFIG
