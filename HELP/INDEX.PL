POMOC - SPIS TEMATÓW

Wpisz HELP i nazwę tematu, aby o nim przeczytać, na przykład HELP COPY.

Polecenia interpretera poleceń (COMMAND.COM):

  BREAK     Ustala, jak często DOS sprawdza Ctrl+C, lub pokazuje ustawienie
  CD        Pokazuje katalog bieżący lub przechodzi do innego
  CHCP      Pokazuje stronę kodową lub zmienia ją w przygotowanych urządzeniach
  CHDIR     Długa nazwa polecenia CD
  CLS       Czyści ekran i stawia znak zachęty z powrotem na górze
  COMMAND   Uruchamia nową kopię interpretera poleceń, COMMAND.COM
  COPY      Kopiuje pliki lub łączy kilka plików w jeden
  CTTY      Przekazuje klawiaturę i ekran innemu urządzeniu, np. COM1
  DATE      Pokazuje datę, którą prowadzi DOS, lub ustawia nową
  DEL       Usuwa pliki z dysku
  DIR       Pokazuje nazwy, rozmiary i daty plików w katalogu
  ERASE     Długa nazwa polecenia DEL
  EXIT      Zamyka drugi interpreter poleceń i wraca do poprzedniego
  LH        Ładuje program do pamięci górnej
  LOADHIGH  Długa nazwa polecenia LH
  MD        Tworzy nowy katalog
  MKDIR     Długa nazwa polecenia MD
  PATH      Ustawia lub pokazuje katalogi, w których DOS szuka programów
  PROMPT    Ustala wygląd znaku zachęty
  RD        Usuwa katalog, który nic nie zawiera
  REN       Nadaje plikowi lub grupie plików nową nazwę
  RENAME    Długa nazwa polecenia REN
  RMDIR     Długa nazwa polecenia RD
  SET       Wymienia zmienne środowiska, dodaje zmienną lub ją usuwa
  TIME      Pokazuje godzinę, którą prowadzi DOS, lub ustawia nową
  TYPE      Wypisuje plik tekstowy na ekran, taki, jaki jest
  VER       Pokazuje, która wersja DOS działa
  VERIFY    Włącza lub wyłącza sprawdzanie zapisanych danych przez DOS
  VOL       Podaje, jaki dysk jest w stacji: etykietę i numer seryjny

Pliki wsadowe:

  AUTOEXEC  AUTOEXEC.BAT, plik wsadowy, który DOS wykonuje przy starcie
  BATCH     Pliki wsadowe: parametry, etykiety, przekierowania i potoki
  CALL      Wykonuje drugi plik wsadowy, po czym wraca do wiersza po CALL
  CHOICE    Prosi o jeden z podanych klawiszy; ERRORLEVEL mówi, o który
  ECHO      Wypisuje komunikat lub ustala, czy polecenia są pokazywane
  FOR       Wykonuje jedno polecenie dla każdego pliku lub słowa z listy
  GOTO      Przechodzi w pliku wsadowym do wiersza z etykietą
  IF        Wykonuje polecenie tylko wtedy, gdy warunek jest spełniony
  PAUSE     Wstrzymuje plik wsadowy do naciśnięcia klawisza
  REM       Oznacza wiersz pliku wsadowego lub CONFIG.SYS jako komentarz
  SHIFT     Przesuwa parametry pliku wsadowego o jedno miejsce w dół

Polecenia CONFIG.SYS:

  BREAK     BREAK=ON każe DOS częściej sprawdzać Ctrl+C już od startu
  BUFFERS   Ustala, ile buforów dyskowych trzyma DOS
  CONFIG    Plik CONFIG.SYS: jego polecenia, klawisze startu i menu
  COUNTRY   Ustala kraj: formaty daty, godziny, liczb i waluty
  DEVICE    Ładuje sterownik urządzenia; DEVICEHIGH do pamięci górnej
  DOS       Ładuje DOS do obszaru pamięci wysokiej i dołącza pamięć górną
  DRIVPARM  Podaje DOS typ i budowę dysku, który już ma
  FCBS      Ustala, ile bloków sterujących plików (FCB) może być otwartych
  FILES     Ustala, ile plików może być otwartych naraz
  INSTALL   Ładuje program rezydentny podczas czytania CONFIG.SYS
  LASTDRIV  LASTDRIVE ustala ostatnią literę dysku, którą DOS przyjmuje
  NUMLOCK   Włącza lub wyłącza Num Lock przy starcie
  REM       Oznacza wiersz CONFIG.SYS jako komentarz
  SET       Ustawia zmienną środowiska z CONFIG.SYS (DOS 6 i nowsze)
  SHELL     Wskazuje interpreter poleceń i jego przełączniki
  STACKS    Rezerwuje stosy dla przerwań sprzętowych
  SWITCHES  Ustala opcje startu: typ klawiatury, klawisze F5 i F8

Pamięć:

  EMM386    Pamięć poszerzona (EMS) i pamięć górna na komputerze 386
  HIMEM     HIMEM.SYS, menedżer pamięci rozszerzonej (XMS) i obszaru HMA
  LOADFIX   Uruchamia program powyżej pierwszych 64 KB pamięci
  MEM       Pokazuje, jak jest używana pamięć i ile jej jest wolnej
  MEMMAKER  Przenosi sterowniki i programy rezydentne do pamięci górnej
  RAMDRIVE  RAMDRIVE.SYS: szybki dysk w pamięci
  SMARTDRV  Pamięć podręczna dysku, która przyspiesza odczyt i zapis

Klawiatura, ekran i kraj:

  ANSI      ANSI.SYS: sekwencje ESC dla ekranu, kursora i klawiszy
  DISPLAY   DISPLAY.SYS: ekran zmienia strony kodowe
  DOSKEY    Przywołuje wpisane polecenia, poprawia wiersz, tworzy makra
  EGA       EGA.SYS: zachowuje obraz ekranu EGA przy przełączaniu programów
  GRAFTABL  Pozwala graficznemu ekranowi CGA pokazywać znaki 128 do 255
  GRAPHICS  Pozwala Print Screen drukować ekran graficzny
  KEYB      Wybiera układ klawiatury danego kraju
  MODE      Ustawia ekran, porty, drukarkę i strony kodowe
  NLSFUNC   Ładuje obsługę kraju i stron kodowych (dla CHCP)

Dyski i pliki:

  APPEND    Pozwala programom znajdować pliki danych w innych katalogach
  ASSIGN    Kieruje to, co przeznaczone dla jednego dysku, do innego
  ATTRIB    Pokazuje atrybuty plików albo je ustawia i usuwa
  BACKUP    Zapisuje pliki na inne dyski, do odtworzenia przez RESTORE
  CHKDSK    Sprawdza strukturę plików na dysku i podaje stan jego miejsca
  COMP      Porównuje dwa pliki lub zestawy plików bajt po bajcie
  DBLSPACE  Kompresuje dysk, by mieścił więcej (DOS 6.0 i 6.2)
  DEFRAG    Scala pofragmentowane pliki, by każdy leżał w jednym kawałku
  DELTREE   Usuwa całą gałąź drzewa: katalog i wszystko, co pod nim
  DISKCOMP  Porównuje dwie dyskietki ścieżka po ścieżce
  DISKCOPY  Kopiuje całą dyskietkę na inną
  DRIVER    DRIVER.SYS: druga, logiczna litera dla stacji dyskietek
  DRVSPACE  Kompresuje dysk, by mieścił więcej (DOS 6.22)
  EXPAND    Rozpakowuje skompresowane pliki z dyskietek DOS
  FASTOPEN  Pamięta, gdzie leżą niedawno otwarte pliki
  FC        Porównuje dwa pliki i pokazuje, gdzie się różnią
  FDISK     Tworzy, pokazuje lub usuwa partycje dysku twardego
  FORMAT    Przygotowuje dyskietkę lub partycję dysku twardego na pliki DOS
  INTERLNK  Używa dysków i drukarek drugiego komputera przez kabel
  INTERSVR  Udostępnia dyski i drukarki tego komputera innemu przez kabel
  JOIN      Pokazuje dysk jako katalog innego dysku
  LABEL     Nadaje dyskowi nazwę (etykietę woluminu), zmienia ją lub usuwa
  MIRROR    Zapisuje budowę dysku dla UNFORMAT i UNDELETE (DOS 5)
  MOVE      Przenosi pliki lub zmienia nazwę katalogu
  MSBACKUP  Robi kopie zapasowe plików i odtwarza je, z menu (DOS 6)
  MSCDEX    Daje stacji CD-ROM literę, by DOS mógł czytać jej płyty
  RECOVER   Ratuje czytelną część pliku na uszkodzonym dysku
  REPLACE   Zastępuje pliki kopiami o tej samej nazwie lub dodaje nowe
  RESTORE   Odtwarza pliki zapisane przez BACKUP
  SCANDISK  Sprawdza i naprawia dysk, także jego powierzchnię
  SHARE     Pozwala współdzielić i blokować pliki, dla sieci i Windows
  SUBST     Pokazuje katalog jako osobny dysk
  SYS       Czyni dysk startowym, kopiując na niego pliki systemowe DOS
  TREE      Pokazuje wszystkie katalogi pod podanym, zagnieżdżone jak drzewo
  UNDELETE  Odzyskuje usunięte pliki
  UNFORMAT  Przywraca zawartość dysku sformatowanego przez pomyłkę
  XCOPY     Kopiuje wiele plików naraz, na życzenie wraz z podkatalogami

Inne polecenia zewnętrzne:

  DEBUG     Ogląda i zmienia pamięć, pliki i programy
  DELOLDOS  Usuwa stary DOS, który instalator zachował w OLD_DOS.1
  DOSSHELL  Uruchamia programy i obsługuje pliki z menu zamiast poleceń
  EDIT      Pełnoekranowy edytor tekstu
  EDLIN     Edytor tekstu działający wiersz po wierszu
  EXE2BIN   Zamienia plik .EXE na program .COM lub czysty obraz binarny
  FIND      Szuka fragmentu tekstu w plikach lub w danych z potoku
  MORE      Zatrzymuje długie wyniki po każdym pełnym ekranie
  MSAV      Szuka znanych wirusów w pamięci i na dyskach i je usuwa
  MSD       Bada komputer i podaje jego pamięć, porty i urządzenia
  POWER     POWER.EXE: oszczędza baterię, gdy komputer jest bezczynny
  PRINT     Drukuje pliki tekstowe, gdy ty pracujesz dalej
  QBASIC    Pozwala pisać programy w języku BASIC i je uruchamiać
  SETVER    Mówi programowi, że działa pod inną wersją DOS
  SORT      Porządkuje wiersze tekstu i wypisuje je
  VSAFE     Zostaje w pamięci, pilnuje wirusów i ostrzega przed nimi

HELP i PAGE:

  HELP      Jak wywołać i ustawić HELP: ustawienia, kody wyjścia, języki
  PAGE      Pokazuje plik tekstowy lub wyniki polecenia ekran po ekranie

HELP bez tematu pokazuje ten spis. HELP /? pokazuje krótkie podsumowanie.
Temat można wpisać wielkimi lub małymi literami. Temat, który zawiera
ukośnik odwrotny, jest brany za ścieżkę pliku do pokazania, na przykład
HELP C:\DOKUM\NOTATKI.TXT.

Wszystkie tematy od A do Z:
