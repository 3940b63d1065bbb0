DOSKEY - Przywołuje i poprawia wcześniejsze polecenia, definiuje makra.

Składnia:
  DOSKEY [/REINSTALL] [/BUFSIZE=n] [/MACROS] [/HISTORY]
         [/INSERT | /OVERSTRIKE] [nazwa=[tekst]]

  /REINSTALL   Ładuje nową kopię DOSKEY, z pustą listą.
  /BUFSIZE=n   Bajty na polecenia i makra (domyślnie 512); liczy się tylko
               przy ładowaniu DOSKEY.
  /MACROS      Wymienia wszystkie makra (krótko /M).
  /HISTORY     Wymienia zapamiętane polecenia (krótko /H).
  /INSERT      Wpisywanie wstawia znaki w miejscu kursora.
  /OVERSTRIKE  Wpisywanie zastępuje znaki pod kursorem (domyślnie).
  nazwa=tekst  Definiuje makro nazwa; nazwa= bez tekstu je usuwa.

Klawisze w wierszu poleceń:
  Góra, Dół    Strzałki: polecenie przed lub po pokazanym.
  PgUp, PgDn   Najstarsze i najnowsze zapamiętane polecenie.
  Lewo, Prawo  Strzałki: znak wstecz lub naprzód; z Ctrl o słowo.
  Home, End    Początek lub koniec wiersza.
  Ins          Wstawianie lub zastępowanie we wpisywanym wierszu.
  Esc          Czyści wiersz.
  F7           Wymienia zapamiętane polecenia z numerami; Alt+F7 je usuwa.
  F8           Szuka polecenia, które zaczyna się od tego, co wpisano.
  F9           Pyta o numer polecenia i przywołuje je.
  Alt+F10      Usuwa wszystkie makra.

W makrze: $1 do $9 parametry, $* wszystko po nazwie, $T między dwoma
poleceniami, $G zamiast >, $G$G zamiast >>, $L zamiast <, $B zamiast |
i $$ zamiast $.

Przykłady:
  DOSKEY
      Ładuje DOSKEY do pamięci.
  DOSKEY D=DIR $* /W /P
      Definiuje D, tak że D A: wyświetla dysk A szeroko, ekran po ekranie.
  DOSKEY MCD=MD $1 $T CD $1
      Definiuje makro MCD, które tworzy katalog i do niego przechodzi.
  DOSKEY /MACROS > MAKRA.BAT
      Zapisuje makra; dopisz DOSKEY przed każdym wierszem, by je przywrócić.

DOSKEY istnieje od DOS 5. Makra działają tylko w wierszu poleceń,
nie w plikach wsadowych. Makro zasłania polecenie o tej samej nazwie;
wpisz odstęp przed nazwą, by wykonać polecenie.

Zobacz też: PROMPT, BATCH, LH, DIR
