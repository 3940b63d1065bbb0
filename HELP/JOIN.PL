JOIN - Pokazuje dysk jako katalog innego dysku.

Składnia:
  JOIN [dysk1: [dysk2:]ścieżka]
  JOIN dysk1: /D

  dysk1:       Dysk, do którego dociera się przez katalog.
  [dysk2:]ścieżka
               Pusty katalog, nie katalog główny, który ma pokazać dysk1.
  /D           Znosi dołączenie dysku dysk1.

Przykłady:
  JOIN A: C:\DYSKA
      Pokazuje dyskietkę ze stacji A jako katalog C:\DYSKA.
  JOIN A: /D
      Czyni A znów osobnym dyskiem.

JOIN istnieje w DOS od 3.1 do 5; nie ma go w DOS 6. Samo JOIN wymienia obecne
dołączenia. Dołączony dysk1 nie jest dostępny pod własną literą. Nie używaj
CHKDSK, DISKCOPY, DISKCOMP, FDISK, FORMAT, LABEL, RECOVER, RESTORE ani SYS
na dołączonym dysku.

Zobacz też: SUBST, ASSIGN, CHKDSK, LABEL
