EXE2BIN - Zamienia plik .EXE na program .COM lub czysty obraz binarny.

Składnia:
  EXE2BIN [dysk:][ścieżka]wejście [[dysk:][ścieżka]wyjście]

  wejście      Plik .EXE; bez podanego rozszerzenia przyjmuje się .EXE.
  wyjście      Plik do zapisania; pominięty: nazwa wejścia z .BIN.

Przykłady:
  EXE2BIN NARZ.EXE NARZ.COM
      Tworzy NARZ.COM z NARZ.EXE, skonsolidowanego ze startem pod 100h.
  EXE2BIN DRIVER.EXE DRIVER.SYS
      Tworzy obraz sterownika urządzenia z DRIVER.EXE, ze startem pod 0.

EXE2BIN jest w DOS do wersji 5; DOS 6 już go nie instaluje. Plik .EXE musi
mieć mniej niż 64 KB kodu i danych i nie mieć segmentu stosu. Jeśli startuje
od przesunięcia 100h (ORG 100h), wynikiem jest program .COM i nie może on
mieć odwołań do segmentów. W innym razie, z adresem startu 0 lub bez niego,
wynikiem jest obraz binarny; jeśli odwołuje się do segmentów, EXE2BIN pyta
o segment, pod którym obraz będzie leżał, i go wpisuje. Dla każdego innego
pliku pojawia się komunikat, że nie da się go przekształcić.

Zobacz też: DEBUG, DEVICE
