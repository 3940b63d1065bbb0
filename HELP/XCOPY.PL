XCOPY - Kopiuje wiele plików naraz, na życzenie wraz z podkatalogami.

Składnia:
  XCOPY źródło [cel] [/A | /M] [/D:data] [/P] [/S [/E]] [/V] [/W]
        [/Y | /-Y]

  źródło       Co kopiować: dysk, ścieżka i/lub nazwa pliku; wolno użyć
               * i ?.
  cel          Dokąd trafiają kopie, i ich nowe nazwy, jeśli podano. Gdy
               go pominiesz, jest nim katalog bieżący.
  /A           Bierze tylko pliki oznaczone jako jeszcze bez kopii
               zapasowej (atrybut archiwalny) i nie zmienia tego atrybutu.
  /M           Bierze te same pliki i po skopiowaniu każdego pliku
               źródłowego usuwa jego atrybut archiwalny.
  /D:data      Bierze tylko pliki zmienione w tym dniu lub później.
  /P           Pyta T lub N przed każdą kopią.
  /S           Wchodzi też do podkatalogów, ale pomija puste.
  /E           Tworzy także puste podkatalogi (tylko z /S).
  /V           Każe systemowi DOS weryfikować każdy zapis kopii.
  /W           Najpierw czeka na klawisz, by można było zmienić dyskietki.
  /Y           Zastępuje istniejące pliki bez pytania (DOS 6.2 i nowsze).
  /-Y          Pyta przed zastąpieniem istniejącego pliku (DOS 6.2
               i nowsze).

Przykłady:
  XCOPY A:\*.* C:\KOPIA\
      Kopiuje pliki z katalogu głównego dysku A do C:\KOPIA; końcowy \
      mówi XCOPY, że KOPIA to katalog.
  XCOPY C:\DOKUM D:\DOKUM\ /S /E
      Kopiuje C:\DOKUM ze wszystkimi podkatalogami, także pustymi.
  XCOPY C:\DANE A:\ /S /M
      Kopiuje pliki zmienione od ostatniej kopii zapasowej i usuwa ich
      atrybut archiwalny.

XCOPY czyta tyle plików, ile zmieści pamięć, zanim je zapisze, co przy
wielu plikach jest szybsze niż COPY, i tworzy potrzebne katalogi. Gdy cel
nie istnieje i nie kończy się na \, XCOPY pyta, czy to nazwa pliku, czy
katalogu. Nie kopiuje plików ukrytych ani systemowych. Datę dla /D podaje
się w formacie zgodnym z ustawieniem kraju. W DOS 6.2 i nowszych XCOPY
pyta przed zastąpieniem pliku i uwzględnia COPYCMD, jak COPY. XCOPY to
polecenie zewnętrzne, DOS 3.2 i nowsze. Kody wyjścia: 0 wszystko
skopiowano, 1 brak plików do kopiowania, 2 przerwano klawiszami Ctrl+C,
4 błąd startu (pamięć, miejsce na dysku, dysk lub składnia), 5 błąd zapisu.

Zobacz też: COPY, ATTRIB, DIR, MD
