FCBS - Ustala, ile bloków sterujących plików (FCB) może być otwartych naraz.

Składnia:
  FCBS=x

  x            Liczba FCB, które mogą być otwarte naraz, 1 do 255; bez
               FCBS: 4.

Przykłady:
  FCBS=16
      Pozwala staremu programowi mieć 16 plików otwartych przez FCB.
  FCBS=4
      Zwykłe ustawienie, którego większość komputerów nigdy nie zmienia.

FCBS istnieje od DOS 3, to polecenie CONFIG.SYS. DOS 3 i 4 przyjmowały
drugą liczbę: ile z nich DOS chroni przed zamknięciem; DOS 5 i nowsze
przyjmują tylko pierwszą. Bloki sterujące plików to sposób, w jaki programy
pierwszych wersji DOS otwierały pliki; późniejsze programy używają
uchwytów, które ustala FILES. Zwiększ FCBS tylko dla starego programu,
któremu ich brakuje.

Zobacz też: CONFIG, FILES
