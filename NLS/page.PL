# The messages of PAGE in Polish. Key, colon, text; see HELP help.
0.0:Wyświetla plik tekstowy ekran po ekranie
0.1:Składnia:
0.2:plik
0.3:polecenie
0.4:Klawisze:
0.5:Spacja, PgDn: następny ekran; Enter, strzałka w dół: następny wiersz
0.6:B, PgUp: poprzedni ekran; strzałka w górę: poprzedni wiersz
0.7:Q, Esc, Ctrl+C: koniec
0.8:Home: początek; End: ostatni ekran
0.9:/, tekst i Enter: następny wiersz z tym tekstem; N: kolejny
0.10:Tab, Shift+Tab: następne lub poprzednie łącze; Enter: otwórz je
0.11:Backspace: powrót do poprzedniego pliku
1.0:Spacja dalej, B wstecz, / szukaj, Tab łącze, Q koniec
1.1:Nie znaleziono pliku
1.2:Koniec
1.3:Nie znaleziono:
1.4:Brak pomocy dla
