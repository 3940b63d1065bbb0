# The messages of HELP in Polish. Key, colon, text; see HELP help.
0.0:Wyświetla temat pomocy
0.1:Składnia:
0.2:temat
0.3:Środowisko:
0.4:Program do przeglądania pliku tekstowego
0.5:Katalog, w którym są pliki pomocy
0.6:Preferowany język plików pomocy
1.0:Nie można uruchomić programu przeglądającego.
