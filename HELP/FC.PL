FC - Porównuje dwa pliki i pokazuje, gdzie się różnią.

Składnia:
  FC [/A] [/C] [/L] [/LBn] [/N] [/T] [/W] [/nnnn] plik1 plik2
  FC /B plik1 plik2

  /A           Pokazuje tylko pierwszy i ostatni wiersz każdej różnicy.
  /B           Bajt po bajcie: domyślnie dla .EXE .COM .SYS .OBJ .LIB .BIN.
  /L           Wiersz po wierszu, jako tekst: domyślnie dla innych plików.
  /C           Nie odróżnia wielkich liter od małych.
  /W           Traktuje każdy ciąg odstępów i tabulacji jak jeden odstęp.
  /N, /T       Numeruje wiersze; zostawia tabulacje, nie zamienia na odstępy.
  /LBn, /nnnn  Bufor: n wierszy (100); nnnn zgodnych wierszy do zgrania (2).

Przykłady:
  FC STARY.TXT NOWY.TXT
      Pokazuje różniące się wiersze obu plików.
  FC /B PROG1.EXE PROG2.EXE
      Wymienia przesunięcia i bajty, które się różnią.

FC istnieje od DOS 2 (nie w każdej wersji).

Zobacz też: COMP, DISKCOMP
