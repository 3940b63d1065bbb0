COMP - Porównuje dwa pliki lub dwa zestawy plików bajt po bajcie.

Składnia:
  COMP [dane1] [dane2] [/D] [/A] [/L] [/N=n] [/C]

  dane1        Pierwszy plik lub pliki, [dysk:][ścieżka][plik]; wolno * i ?.
  dane2        Drugie; sam dysk lub ścieżka bierze te same nazwy plików.
  /D           Pokazuje różniące się bajty dziesiętnie, nie szesnastkowo.
  /A           Pokazuje różniące się bajty jako znaki.
  /L           Podaje numer wiersza różnicy zamiast jej przesunięcia.
  /N=n         Porównuje n pierwszych wierszy, nawet plików różnej wielkości.
  /C           Nie odróżnia wielkich liter od małych.

Przykłady:
  COMP A:*.TXT C:\DOKUM
      Porównuje pliki .TXT z dysku A z plikami z C:\DOKUM.
  COMP STARY.TXT NOWY.TXT /A /L
      Pokazuje różnice jako znaki, z numerami wierszy.

COMP istnieje do DOS 5; nie ma go w DOS 6 (użyj FC). Przełączniki są
te z DOS 5. Porównuje tylko pliki równej wielkości i kończy po 10 różnicach.

Zobacz też: FC, DISKCOMP
