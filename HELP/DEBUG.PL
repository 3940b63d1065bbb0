DEBUG - Testuje programy, pokazuje lub zmienia pamięć, pliki i sektory.

Składnia:
  DEBUG [[dysk:][ścieżka]plik [parametry]]

  [dysk:][ścieżka]plik [parametry]
               Plik do załadowania i wiersz poleceń, który dostaje program.

Polecenia przy znaku - (liczby szesnastkowo; adres: [segment:]przesunięcie;
zakres: adres adres lub adres L długość):
  A [adres]               Asembluje wpisywane instrukcje.
  C zakres adres          Porównuje dwa bloki pamięci.
  D [zakres]              Wyświetla pamięć szesnastkowo i jako znaki.
  E adres [bajty]         Wpisuje bajty lub pokazuje każdy bajt do zmiany.
  F zakres bajty          Wypełnia blok powtarzanymi bajtami.
  G [=adres] [lista]      Uruchamia program, z przerwaniem na adresach listy.
  H wartość wartość       Pokazuje sumę i różnicę dwóch wartości.
  I port                  Czyta bajt z portu i pokazuje go.
  L [adres [dysk sektor liczba]]
                          Ładuje nazwany plik lub sektory dysku.
  M zakres adres          Kopiuje blok pamięci.
  N [dysk:][ścieżka]plik  Nazywa plik dla L i W (lub podaje parametry).
  O port bajt             Wysyła bajt do portu.
  P [=adres] [liczba]     Wykonuje instrukcję; CALL, pętla lub INT w całości.
  Q                       Kończy DEBUG; nic nie zostaje zapisane.
  R [rejestr]             Pokazuje rejestry lub jeden, by go zmienić.
  S zakres bajty          Szuka bajtów w bloku.
  T [=adres] [liczba]     Śledzi: wykonuje instrukcję i pokazuje rejestry.
  U [zakres]              Deasembluje: pokazuje kod jako instrukcje.
  W [adres [dysk sektor liczba]]
                          Zapisuje nazwany plik lub sektory dysku.
  XA XD XM XS             Pamięć EMS: przydział, zwolnienie, mapa, stan.
  ?                       Wymienia polecenia (DOS 5 i nowsze).

Przykłady:
  DEBUG PROG.COM
      Ładuje PROG.COM od przesunięcia 100; potem U 100 pokazuje jego kod.
  D 40:0 L 10
      Przy znaku -: pokazuje 16 (10 szesnastkowo) bajtów od 0040:0000.

DEBUG jest w każdej wersji DOS. W zapisuje BX:CX bajtów od przesunięcia 100
(ustaw je przez R BX i R CX); nie zapisze plików .EXE ani .HEX. L i W
z dyskiem (0 to A, 1 B, 2 C) działają wprost na dysku, z pominięciem plików:
błędne W może zniszczyć dysk. XA, XD, XM i XS (DOS 4 i nowsze) wymagają EMS.

Zobacz też: EDIT, EDLIN, MEM, EXE2BIN
