FORMAT - Przygotowuje dyskietkę lub partycję dysku twardego na pliki DOS.

Składnia:
  FORMAT dysk: [/V[:etykieta]] [/Q] [/U] [/C] [/F:rozmiar] [/S | /B]
         [/T:ścieżki /N:sektory] [/1] [/4] [/8]

  dysk:        Dysk do sformatowania; dysk twardy wymaga najpierw partycji
               FDISK.
  /V[:etykieta] Nadaje dyskowi etykietę woluminu (część :etykieta od DOS 4).
  /Q           Pomija sprawdzanie powierzchni dysku już sformatowanego
               (DOS 5 i nowsze).
  /U           Nie zachowuje nic dla UNFORMAT; bez /U DOS 5 i nowsze
               zachowują.
  /C           Testuje ponownie jednostki alokacji oznaczone wcześniej
               jako uszkodzone (DOS 6.2 i nowsze).
  /F:rozmiar   KB, od 160 do 1440 (DOS 4 i nowsze) lub 2880 (DOS 5 i nowsze).
  /T:ścieżki   Liczba ścieżek na stronę; z /N starszy sposób podania rozmiaru.
  /N:sektory   Liczba sektorów na ścieżkę, podawana razem z /T.
  /S           Zapisuje na dysku pliki systemowe, by można było z niego
               uruchomić DOS.
  /B           Rezerwuje miejsce dla SYS (przestarzałe od DOS 5,
               nadal przyjmowane).
  /1           Formatuje tylko jedną stronę dyskietki.
  /4           Formatuje dyskietkę 360 KB w stacji 1,2 MB.
  /8           Zapisuje 8 sektorów na ścieżkę, jak DOS przed 2.0.

FORMAT kasuje całą zawartość dysku: sprawdź literę dysku, zanim
odpowiesz na jego pytanie. DOS 5 i nowsze najpierw zapisują to, czego
UNFORMAT potrzebuje do przywrócenia dysku (nie robią tego z /U ani na dysku
nigdy wcześniej niesformatowanym).

Przykłady:
  FORMAT A: /S /V:BOOT
      Formatuje dysk A, nadaje mu etykietę BOOT i czyni go dyskiem startowym.
  FORMAT A: /Q
      Szybko czyści dyskietkę, która była już formatowana.
  FORMAT B: /F:720
      Formatuje dyskietkę 720 KB w stacji B o pojemności 1,44 MB.
  FORMAT A: /U /C
      Formatuje bezwarunkowo, ponownie testując całą powierzchnię, także
      uszkodzone miejsca: dla dyskietki, która dawała błędy.

Zobacz też: SYS, LABEL, CHKDSK, VOL, UNFORMAT, FDISK
