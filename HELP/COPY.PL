COPY - Kopiuje pliki lub łączy kilka plików w jeden.

Składnia:
  COPY [/A | /B] źródło [/A | /B] [+ źródło [/A | /B] [+ ...]]
       [cel [/A | /B]] [/V] [/Y | /-Y]

  źródło       Co kopiować: jeden plik lub kilka, wskazanych przez * i ?.
  cel          Katalog, do którego kopiować, i/lub nazwa kopii.
               Gdy go pominiesz, jest nim katalog bieżący.
  /A           Traktuje plik jako tekst: źródło kończy się na pierwszym
               Ctrl+Z (znaku końca pliku), a na końcu celu jest on dopisywany.
  /B           Traktuje plik jako binarny: kopiuje każdy bajt, tyle, ile
               wskazuje rozmiar, i nie dopisuje Ctrl+Z.
  /V           Każe systemowi DOS weryfikować każdy zapis nowych plików.
  /Y           Zastępuje istniejące pliki bez pytania (DOS 6.2 i nowsze).
  /-Y          Pyta przed zastąpieniem istniejącego pliku (DOS 6.2
               i nowsze).
  +            Dodaje następne źródło na końcu poprzedniego.

Przykłady:
  COPY LIST.TXT A:
      Umieszcza kopię LIST.TXT w katalogu bieżącym dysku A.
  COPY *.TXT C:\DOKUM
      Kopiuje każdy plik z rozszerzeniem .TXT do C:\DOKUM.
  COPY CZESC1.TXT + CZESC2.TXT CALOSC.TXT
      Zapisuje CZESC1.TXT, a po nim CZESC2.TXT, do nowego pliku CALOSC.TXT.
  COPY *.TXT CALOSC.TXT
      Łączy wszystkie pliki .TXT w jeden plik CALOSC.TXT: pojedyncza
      nazwa pliku jako cel dla * lub ? sprawia, że COPY łączy, a nie kopiuje.
  COPY /B RAPORT.DOC+,,
      Nadaje RAPORT.DOC bieżącą datę i godzinę; zawartość się nie zmienia.

/A lub /B dotyczy pliku tuż przed nim i każdego pliku po nim, aż do
następnego /A lub /B. Bez nich pojedynczy plik kopiuje się jako binarny,
a łączone pliki jako tekst.
Urządzenie może zastąpić plik: COPY CON NOTATKA.TXT zapisuje to, co wpisujesz,
aż naciśniesz Ctrl+Z (lub F6) i Enter; COPY LIST.TXT PRN drukuje.
COPY pomija pliki ukryte i systemowe i nie skopiuje pliku na samego siebie.
W DOS 6.2 i nowszych COPY pyta przed zastąpieniem pliku, chyba że działa
w pliku wsadowym; zmienna COPYCMD może z góry ustawić /Y lub /-Y.
Wcześniejsze wersje zastępują pliki bez pytania.

Zobacz też: XCOPY, DEL, REN, TYPE, VERIFY
