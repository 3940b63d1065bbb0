DELOLDOS - Zwalnia miejsce zajęte przez stary DOS, gdy nowy jest już na dysku.

Składnia:
  DELOLDOS [/B]

  /B           Pokazuje swój ekran czarno-biały zamiast w kolorze.

Przykład:
  DELOLDOS
      Najpierw pyta, potem usuwa OLD_DOS.1 oraz OLD_DOS.2 i dalsze, jeśli
      są, ze wszystkimi plikami w nich.

Gdy instalator wgrywa DOS 5 lub 6 na starszy DOS, zachowuje pliki starego
DOS w katalogu OLD_DOS.1 (OLD_DOS.2, jeśli tamten już jest), aby dyskietka
dezinstalacyjna mogła przywrócić starszy DOS. Uruchom DELOLDOS dopiero, gdy
nowy DOS działa jak należy: od tej chwili starszego nie da się przywrócić.
DOS 5 i nowsze.

Zobacz też: DELTREE, RD, VER
