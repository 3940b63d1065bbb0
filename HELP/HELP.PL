HELP 1.0.0 - pokazuje teksty pomocy do poleceń DOS

CO ROBI HELP
  HELP pokazuje tekst pomocy przez program przeglądający: spis tematów,
  tekst jednego tematu lub ten podręcznik. Składa ścieżkę pliku z
  ustawień, przekazuje ją programowi przeglądającemu przez interpreter
  poleceń i czeka, aż ten program się zakończy.

    HELP              pokazuje spis tematów
    HELP temat        pokazuje tekst pomocy do tematu, np. HELP COPY
    HELP ścieżka\plik pokazuje ten plik: temat z ukośnikiem to ścieżka
    HELP /?           pokazuje krótkie podsumowanie wywołania i ustawień

  HELP nie przyjmuje innych opcji; każdy argument zaczynający się od /?
  także pokazuje podsumowanie. Więcej niż jeden temat to błąd: HELP
  pokazuje wtedy również podsumowanie. Temat można wpisać wielkimi lub
  małymi literami: HELP copy i HELP COPY pokazują ten sam tekst.
  Podsumowanie idzie na standardowe wyjście błędów; program przeglądający
  sam pisze na ekran. COMMAND.COM nie umie przekierować standardowego
  wyjścia błędów, więc w DOS HELP /? > PLIK zostawia PLIK pusty i pokazuje
  podsumowanie na ekranie.

  Spis wymienia tematy w grupach: polecenia interpretera poleceń, pliki
  wsadowe, polecenia CONFIG.SYS, pamięć, klawiatura, ekran i kraj, dyski
  i pliki, inne polecenia zewnętrzne oraz HELP i PAGE; potem wymienia je
  wszystkie od A do Z. Polecenie opisane w innym temacie można znaleźć też
  pod jego własną nazwą: HELP DEVICEHIGH pokazuje DEVICE, HELP MENUITEM
  (lub MENUDEFAULT, MENUCOLOR, SUBMENU, INCLUDE) pokazuje CONFIG, HELP
  LASTDRIVE pokazuje LASTDRIV. Sam DOS obcina nazwę do ośmiu liter, więc
  tam DEVICEHIGH jest czytane jako DEVICEHI, a katalog pomocy DOS zawiera
  nazwy tak obcięte. Gdzie wersje DOS się różnią, tekst mówi, której
  wersji wymaga dana funkcja, np. "DOS 5 i nowsze".

INSTALACJA HELP W DOS
  Rozpakuj archiwum ZIP dla DOS do osobnego katalogu, np. C:\TEMP\VELT,
  i pozwól, by jego INSTALL.BAT skopiował HELP tam, gdzie ma zostać, do
  katalogu, który jeszcze nie istnieje (INSTALL.TXT opisuje każdy krok):

    C:
    CD \TEMP\VELT
    INSTALL C:\VELT

  INSTALL tworzy C:\VELT, kopiuje do niego BIN, HELP i NLS, nie zmienia
  żadnego z twoich plików i wypisuje wiersze do dodania do AUTOEXEC.BAT;
  potem uruchom komputer ponownie:

    SET PATH=%PATH%;C:\VELT\BIN
    SET NLSPATH=C:\VELT\NLS
    SET LANG=EN
    SET PAGER=PAGE

  LANG to EN, DE, FR, ES, IT, NL, PT lub PL; COMSPEC ustawia sam DOS.
  Polski wymaga na ekranie strony kodowej 852, a portugalski 850 (przełączają
  je CHCP i KEYB; INSTALL.TXT opisuje, jak). HELP wymaga komputera 386 lub
  nowszego i DOS 2.0 lub nowszego.

  Program przeglądający dostaje nazwę pliku pomocy jako argument. PAGE,
  program przeglądający dostarczany z HELP w C:\VELT\BIN, przyjmuje go.
  MORE z DOS od 2.0 do 6.22 nie: czyta tylko standardowe wejście
  (MORE < plik), więc jako program przeglądający HELP czekałby na
  klawiaturę, a komputer zdawałby się zawieszony aż do Ctrl+C. Jako
  SET PAGER=MORE nadaje się tylko MORE, który przyjmuje nazwę pliku.
  DOSBox w ogóle nie ma MORE.

  PAGE pokazuje plik tekstowy ekran po ekranie, na ekranie dowolnej
  wielkości: Spacja lub PgDn pokazuje następny ekran, Enter lub strzałka
  w dół następny wiersz, B lub PgUp poprzedni ekran, strzałka w górę
  poprzedni wiersz, Home początek, End ostatni ekran. / z tekstem i Enter
  znajduje następny wiersz, który go zawiera, N następne trafienie. Tab
  i Shift+Tab zaznaczają następne lub poprzednie łącze, nazwę po
  "Zobacz też" lub temat spisu, a Enter otwiera zaznaczony; Backspace
  wraca do poprzedniego pliku, w miejsce, gdzie go zostawiono. Q, Esc lub
  Ctrl+C kończy PAGE; na końcu tekstu PAGE czeka, zamiast sam się
  zakończyć. Dla tematu, który nie istnieje, pokazuje spis z wierszem,
  który o tym mówi. PAGE stronicuje też wyniki polecenia (DIR | PAGE);
  PAGE /? wymienia jego klawisze, a HELP PAGE podaje szczegóły.

  Jeśli katalog bieżący lub katalog wcześniej na ścieżce PATH zawiera inny
  program o nazwie HELP, uruchamia się tamten: wywołuj ten przez ścieżkę,
  C:\VELT\BIN\HELP.EXE.

  Wbudowane polecenie HELP samego DOSBoksa ma pierwszeństwo i odpowiada
  także na HELP.EXE, więc tam wpisuj VHELP: INSTALL umieszcza VHELP.BAT
  obok HELP.EXE w C:\VELT\BIN, uzupełniony o ścieżkę instalacji, a on
  uruchamia HELP z podanymi słowami:

    VHELP COPY

  Aby usunąć HELP, usuń C:\VELT i wiersze dodane do AUTOEXEC.BAT.

INSTALACJA HELP W WINDOWS
  Rozpakuj archiwum ZIP dla Windows do osobnego folderu, np. C:\VELT (pod
  Wine do katalogu drive_c prefiksu), dodaj ten folder do PATH i wpisz
  VHELP COPY, jak mówi jego README.TXT. VHELP.EXE uruchamia bin\help.exe
  z LANG i NLSPATH ustawionymi według własnego folderu: teksty pomocy są
  w języku z LANG, gdy ZIP je zawiera (fr_FR.UTF-8, które Wine przekazuje
  z Linuksa, liczy się jako FR), w innym razie po angielsku. Gdy LANG nie
  jest ustawiona, liczy się język ustawień regionalnych Windows (Panel
  sterowania, Region: pl-PL daje polski), jeśli ZIP ma w nim pomoc,
  inaczej angielski; LANG zawierająca coś innego niż litery (przed "_",
  ".", "@" lub "-"), np. * lub cudzysłów, także daje angielski. Nazwa HELP
  jest zajęta: Windows ma własny program HELP, a cmd.exe z Wine polecenie
  HELP. MORE z Windows przyjmuje nazwę pliku, więc domyślny program
  przeglądający działa.

  Aby usunąć HELP, usuń jego folder.

INSTALACJA HELP W LINUKSIE
  Pakiet .deb instaluje HELP w /opt/velt, a jego polecenie velt-help
  w /usr/bin; archiwum .tar.gz rozpakowuje się do osobnego folderu, który
  można przenosić, z velt-help w jego bin. velt-help ustawia to, czego
  HELP potrzebuje, tylko dla HELP: COMSPEC=/bin/sh, program przeglądający
  (HELP_PAGER, inaczej PAGER, inaczej less lub more), język (HELP_LANG,
  inaczej ten z ustawień regionalnych, tak że LANG=fr_FR.UTF-8 daje FR;
  angielski, gdy pakiet nie ma pomocy w tym języku) i NLSPATH.

    velt-help copy                COPY w języku ustawień regionalnych
    HELP_LANG=de velt-help copy   COPY po niemiecku
    velt-help -k "code page"      tematy, których tekst lub wiersz spisu
                                  zawiera te słowa, bez względu na
                                  wielkość liter
    velt-help --help              jak wywołać velt-help

  Na temat, który nie ma pomocy, odpowiedzią są najbliższe nazwy
  (velt-help xcpy: XCOPY) i kod wyjścia 1.

  Wbudowane polecenie help powłoki bash zachowuje nazwę help; wiersz
  w ~/.bashrc oddaje ją HELP:

    help() { velt-help "$@"; }

  Temat, który zawiera ukośnik odwrotny, ujmij w apostrofy (help
  'C:\DOCS\NOTES.TXT'), inaczej powłoka usunie ukośniki. HELP czyta
  ścieżki tak jak DOS: każdy \ oddziela dwie nazwy, a nazwa, która nie
  istnieje tak, jak ją napisano, jest szukana bez względu na wielkość
  liter, więc help copy znajduje HELP/COPY.EN. Resztę mówi man velt-help.

  Aby usunąć HELP, dpkg -r velt-help usuwa pakiet; po .tar.gz usuń jego
  folder.

USTAWIENIA
  HELP czyta te zmienne środowiskowe. Zmienna ustawiona na pustą wartość
  liczy się jako ustawiona; tylko brakująca przyjmuje wartość domyślną.

  PAGER     Program przeglądający, polecenie, które może mieć opcje
            (PAGER=less -R). Brak: MORE, który w DOS musi być MORE
            przyjmującym nazwę pliku (ustaw tam PAGER=PAGE). Pusta: sam
            plik pomocy jest wykonywany jako polecenie.
  HELPPATH  Katalog plików pomocy. Brak: ..\HELP\ od katalogu pliku
            programu HELP; dla C:\VELT\BIN\HELP.EXE to C:\VELT\BIN\..\HELP\
            (plik pomocy obok programu nie jest brany pod uwagę). Przed
            DOS 3.0, który nie zapisuje ścieżki programu, to C:\VELT\HELP.
            Pusta: katalog bieżący.
  LANG      Język tak, jak go zapisuje DOS: EN, DE, FR, ES, IT, NL, PT lub
            PL (PL w stronie kodowej 852, PT w 850). To rozszerzenie
            plików pomocy (LANG=DE pokazuje COPY.DE) i wybór pliku
            komunikatów HELP. Brak: EN. Pusta: pliki pomocy bez
            rozszerzenia.
  NLSPATH   Katalogi z plikami komunikatów, oddzielone ";". Brak (lub
            brak LANG): bez pliku komunikatów, komunikaty po angielsku.
  COMSPEC   Interpreter poleceń, który uruchamia program przeglądający,
            przez ścieżkę pliku jego programu: COMMAND.COM w DOS, cmd.exe
            w Windows (oba go ustawiają), /bin/sh w Linuksie. Wymagana:
            bez niej żaden program przeglądający się nie uruchomi.

KODY WYJŚCIA
  0    po HELP /?
  1    po więcej niż jednym temacie (HELP pokazuje podsumowanie)
  2    po kroku programu przeglądającego, cokolwiek ten program zrobił,
       a także wtedy, gdy nie dało się go uruchomić
  255  tylko w DOS: po "HELP: internal error", który może wywołać tylko
       błąd samego HELP, i po "HELP: needs a 386 or later" na komputerze
       8086, 80186 lub 80286

"NIE MOŻNA URUCHOMIĆ PROGRAMU PRZEGLĄDAJĄCEGO."
  Wiersz "HELP: MORE: Nie można uruchomić programu przeglądającego." (z
  poleceniem programu przeglądającego zamiast MORE, w języku pliku
  komunikatów, na standardowym wyjściu) znaczy, że nie dało się
  uruchomić interpretera poleceń. Nie znaczy, że brak programu
  przeglądającego: brakujący program przeglądający lub plik pomocy
  zgłasza interpreter albo sam program przeglądający własnymi słowami.
  Przyczyny:

    - COMSPEC nie jest ustawiona lub nie wskazuje pliku programu
      interpretera przez ścieżkę (samo sh nie jest szukane na PATH);
      w DOS musi wskazywać plik .COM lub .EXE, który nie jest
      urządzeniem, takim jak NUL;
    - tekst polecenia, program przeglądający, odstęp i ścieżka pliku
      pomocy, jest dłuższy niż 123 znaki, granica DOS: katalog pomocy leży
      zbyt głęboko, więc skróć HELPPATH lub ścieżkę instalacji;
    - zabrakło pamięci; w DOS zostało za mało, by załadować interpreter,
      lub środowisko zajęłoby 8 KB albo więcej;
    - ścieżka zawiera znak, którego nie da się przekazać interpreterowi
      dosłownie: w Windows cudzysłów, % lub koniec wiersza; w DOS te i
      także |, <, >, odstęp lub tabulację (żadna nazwa pliku DOS ich
      nie zawiera).

KOMUNIKATY W TWOIM JĘZYKU
  Własne komunikaty HELP, podsumowanie HELP /? i wiersz o błędzie,
  pochodzą z pliku komunikatów w języku z LANG; angielski jest
  wbudowany. HELP próbuje kolejno w każdym katalogu E z NLSPATH:

    E\LANG\help    całe LANG jako katalog:          C:\VELT\NLS\DE\help
    E\help.XXXX    pierwsze cztery znaki LANG:      C:\VELT\NLS\help.DE
    E\help.xx      tylko dla języka w rodzaju en-US: C:\VELT\NLS\help.en

  i czyta pierwszy plik, który da się otworzyć; na nim szukanie się
  kończy. Bez pliku komunikatów, a także dla komunikatu, którego
  plik nie ma, pokazywany jest tekst angielski. Plik komunikatów
  musi być zwykłym plikiem: w Linuksie katalog, potok lub urządzenie na
  NLSPATH nie liczy się jako plik komunikatów.

FORMAT PLIKU KOMUNIKATÓW
  Plik komunikatów to plik tekstowy z jednym komunikatem w wierszu:
  jego klucz, dwukropek i tekst.

    # The messages of HELP in German.
    0.0:Ein Hilfethema anzeigen
    1.0:Kann das Anzeigeprogramm nicht starten.

  - Wiersz zaczynający się od # to komentarz; puste wiersze są pomijane.
  - Klucz pisze się dokładnie tak jak w tabeli poniżej: bez odstępu przed
    nim i bez zer na początku (00.4 to nie 0.4).
  - Tekst to wszystko po pierwszym dwukropku aż do końca wiersza, łącznie
    z odstępami i dalszymi dwukropkami. Gdy klucz występuje dwa razy,
    liczy się jego ostatni wiersz.
  - Sekwencje w tekście: \n koniec wiersza, \t tabulacja, \\ ukośnik
    odwrotny, \xHH bajt o wartości szesnastkowej HH (\x41 to A), \ooo
    bajt o wartości ósemkowej ooo, trzy cyfry (\101 to A). \b, \f, \r i \v
    też działają; przed każdym innym znakiem ukośnik jest pomijany.
  - Znaki powrotu karetki są pomijane, więc działają końce wierszy CR LF
    i LF; Ctrl+Z kończy plik. Ostatni wiersz musi kończyć się znakiem
    końca wiersza, inaczej nie zostanie przeczytany.
  - HELP niczego nie przekształca: tekst jest pokazywany jako bajty, które
    zawiera, więc pisz go w stronie kodowej systemu, który go pokazuje.
    Znak % w tekście jest wypisywany taki, jaki jest.

  Klucze HELP, z tekstami angielskimi i miejscem, gdzie się pojawiają:
    0.0  Display a help topic                     tytuł podsumowania
    0.1  Usage:                                   nagłówek wywołania
    0.2  topic                                    słowo w HELP [ topic ]
    0.3  Environment:                             nagłówek ustawień
    0.4  Pager program to display a text file     wiersz PAGER
    0.5  Directory that contains your help files  wiersz HELPPATH
    0.6  Preferred language for your help files   wiersz LANG
    1.0  Cannot execute pager program.            wiersz o błędzie

DODAWANIE JĘZYKA
  1. Skopiuj plik komunikatów, np. NLS\help.DE, do NLS\help.XX, gdzie
     XX to język tak, jak go zapisuje LANG, i przetłumacz tekst po każdym
     dwukropku. Zachowaj klucze dokładnie takie, jakie są, i zakończ
     ostatni wiersz znakiem końca wiersza.
  2. Skopiuj każdy plik pomocy HELP\*.EN (spis, ten podręcznik i każdy
     temat) pod tę samą nazwę z rozszerzeniem XX i przetłumacz go.
  3. Ustaw LANG=XX, a NLSPATH na katalog z plikami komunikatów.

  Pliki zainstalowanego systemu są w jego własnej stronie kodowej: konsola
  DOS lub Windows pokazuje bajty w swojej stronie kodowej, Linux w UTF-8.
  W źródłach HELP każdy plik pomocy i plik komunikatów jest w UTF-8.
  Angielski zostaje w ASCII; DE, FR, ES, IT i NL zawierają tylko litery
  wspólne stronom kodowym 437 i 850, PT litery strony 850, a PL strony 852,
  więc portugalski wymaga na ekranie CHCP 850, a polski CHCP 852
  (INSTALL.TXT opisuje, jak). Budowanie zapisuje drzewa DOS i Windows
  w tych stronach kodowych z końcami wierszy CR LF i odrzuca każdy inny
  znak, podając plik i wiersz. Drzewa budowania zawierają kopie HELP i NLS:
  po zmianie zbuduj je ponownie.

DODAWANIE TEMATU
  1. Napisz plik tematu w każdym języku katalogu pomocy: TOPIC.EN,
     TOPIC.DE i tak dalej dla wszystkich ośmiu, z najwyżej 8 znakami przed
     kropką i nazwą wielkimi literami. Jego wiersze mają najwyżej 79
     znaków, a plik najwyżej 23 wiersze, tak by TYPE pokazał go w całości
     na ekranie 80x25; temat, który potrzebuje więcej, np. CONFIG lub FOR,
     może zająć dwa ekrany (46 wierszy), gdy wymienia go lista tematów
     dwuekranowych w testach. Pierwszy wiersz to "TOPIC - co robi."; potem
     idą składnia w zapisie DOS, wiersz dla każdego parametru
     i przełącznika, przykłady (każde polecenie wcięte o 2 odstępy, jego
     objaśnienie pod nim o 6), uwagi i na końcu tematy pokrewne po
     nagłówku języka, takim jak w jego innych plikach (po angielsku
     "See also:", po polsku "Zobacz też:").
  2. Dodaj wiersz dla niego do grupy w INDEX każdego języka, w porządku
     nazw: dwa odstępy, nazwa wielkimi literami w 10 kolumnach, krótki
     opis. Budowanie samo dodaje go do listy od A do Z.
  3. W źródłach HELP uruchom testy: temat, którego brak w jednym języku,
     temat pokrewny, który nie jest tematem spisu, lub zbyt długi wiersz
     albo plik sprawiają, że testy zawodzą.
