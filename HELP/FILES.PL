FILES - Ustala, ile plików DOS może mieć otwartych naraz.

Składnia:
  FILES=n

  n            Liczba plików, 8 do 255; bez FILES: 8.

Przykłady:
  FILES=30
      Pozwala programom mieć do 30 plików otwartych naraz.
  FILES=40
      Zostawia miejsce dla programów, np. baz danych, które otwierają
      wiele plików.

FILES to polecenie CONFIG.SYS; zmiana działa po ponownym starcie. DOS sam
utrzymuje część z nich otwartą dla urządzeń standardowych, więc 8 szybko nie
wystarcza: zwykle 30 do 40. Każdy dodatkowy plik zajmuje trochę pamięci.
FCBS ustala to samo dla bardzo starych programów. Każdy program ma też
własny limit, zwykle 20 plików.

Zobacz też: CONFIG, FCBS, BUFFERS
