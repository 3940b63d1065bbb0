APPEND - Pozwala programom znajdować pliki danych także w innych katalogach.

Składnia:
  APPEND [[dysk:]ścieżka[;...]] [/X[:ON|:OFF]] [/PATH:ON|OFF] [/E]
  APPEND ;

  [dysk:]ścieżka Katalog do przeszukania; kilka oddziela się średnikami.
  /X[:ON|:OFF] Znajduje też programy (/X, /X:ON) lub nie (/X:OFF, domyślnie).
  /PATH:ON|OFF ON przeszukuje listę nawet dla nazwy podanej ze ścieżką
               (domyślnie); OFF tylko dla nazw bez dysku i ścieżki.
  /E           Wpisuje listę do środowiska jako APPEND (tylko za 1. razem).
  ;            Czyści listę.

Przykłady:
  APPEND C:\DANE;D:\LISTY
      Pliki, których nie ma w katalogu bieżącym, są szukane tam.
  APPEND
      Pokazuje listę.

APPEND: DOS 3.3 i nowsze; pierwsze użycie ładuje go do pamięci. Program może
zapisać plik znaleziony przez APPEND w bieżącym katalogu, nie w jego własnym.

Zobacz też: PATH, SET, SUBST
