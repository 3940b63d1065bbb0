EXPAND - Rozpakowuje skompresowane pliki z dyskietek DOS.

Składnia:
  EXPAND [dysk:][ścieżka]plik [[dysk:][ścieżka]plik ...] cel

  [dysk:][ścieżka]plik
               Plik skompresowany; jego rozszerzenie kończy się na _,
               jak w MEM.EX_.
  cel          Nazwa rozpakowanego pliku, np. C:\DOS\MEM.EXE, lub katalog,
               do którego trafia kilka plików.

Przykłady:
  EXPAND A:MEM.EX_ C:\DOS\MEM.EXE
      Rozpakowuje MEM.EX_ z dysku A jako MEM.EXE w C:\DOS.
  EXPAND
      Pyta o plik do rozpakowania i o to, dokąd ma trafić.

EXPAND istnieje od DOS 5. Przywraca pojedynczy plik DOS bez ponownej
instalacji DOS. Nadaj rozpakowanemu plikowi właściwą nazwę: nazwa spakowana
nie pokazuje ostatniej litery rozszerzenia.

Zobacz też: COPY, XCOPY
