EGA - EGA.SYS: zachowuje obraz ekranu EGA przy przełączaniu programów.

Składnia:
  DEVICE=[dysk:][ścieżka]EGA.SYS

Przykład:
  DEVICE=C:\DOS\EGA.SYS
      Ładuje sterownik z CONFIG.SYS; DEVICEHIGH umieszcza go w pamięci górnej.

Przełącznik zadań powłoki DOS (DOSSHELL) utrzymuje kilka programów i przełącza
między nimi. Na ekranie EGA potrzebuje EGA.SYS, który zapisuje stan ekranu
dla każdego programu i przywraca go, gdy program wraca. Ekran VGA go nie
potrzebuje.

Ładuj EGA.SYS przed sterownikiem myszy: sterownik myszy zajmie wtedy mniej
pamięci. EGA.SYS istnieje od DOS 5 i nie przyjmuje parametrów.

Zobacz też: DEVICE, CONFIG, DISPLAY, MODE, DOSSHELL
