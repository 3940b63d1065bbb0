VSAFE - Pozostaje w pamięci, wykrywa działania wirusów i ostrzega.

Składnia:
  VSAFE [/n[+ | -] ...] [/NE] [/NX] [/Ax | /Cx] [/N] [/D] [/U]

  /n+ /n-      Włącza lub wyłącza opcję n (1 do 8); * oznacza włączone na
               początku:
    1 *        Ostrzega przed formatowaniem, które mogłoby wymazać cały dysk
               twardy.
    2          Ostrzega, gdy program próbuje zostać w pamięci.
    3          Chroni każdy dysk przed zapisem.
    4 *        Sprawdza pod kątem wirusów każdy program otwierany przez DOS.
    5 *        Sprawdza każdy dysk pod kątem wirusów sektora startowego.
    6 *        Ostrzega przed zapisem do sektora startowego lub tablicy
               partycji dysku twardego.
    7          Ostrzega przed zapisem do sektora startowego dyskietki.
    8          Ostrzega przed zmianami plików programów.
  /NE          Nie ładuje się do pamięci poszerzonej.
  /NX          Nie ładuje się do pamięci rozszerzonej.
  /Ax          Klawiszem skrótu są Alt i klawisz x, zamiast Alt+V.
  /Cx          Klawiszem skrótu są Ctrl i klawisz x.
  /N           Pozwala ładować sterowniki sieci po VSAFE.
  /D           Wyłącza sumy kontrolne.
  /U           Usuwa VSAFE z pamięci.

Przykłady:
  VSAFE
      Ładuje VSAFE z włączonymi opcjami 1, 4, 5 i 6.
  VSAFE /4- /8+ /AX
      Przestaje sprawdzać otwierane programy, zamiast tego chroni pliki
      programów, a klawiszem skrótu czyni Alt+X.

DOS 6 i nowsze. Ładuj go z AUTOEXEC.BAT (LH: do pamięci górnej). Klawisz
skrótu, Alt+V, jeśli nie ustawiono innego, otwiera okno, w którym każdą
opcję można włączyć lub wyłączyć. Gdy VSAFE coś zauważy, pokazuje
ostrzeżenie i pozwala przerwać lub kontynuować. Pod Windows musi działać też
MWAVTSR.EXE, inaczej jego ostrzeżenia nie mogą się pokazać.

Zobacz też: MSAV
