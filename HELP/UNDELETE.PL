UNDELETE - Odzyskuje usunięte pliki; użyj go, zanim cokolwiek zapiszesz.

Składnia:
  UNDELETE [[dysk:][ścieżka]nazwa] [/DT | /DS | /DOS]
  UNDELETE [/LIST | /ALL | /PURGE[dysk] | /STATUS | /LOAD | /UNLOAD |
           /S[dysk] | /Tdysk[-pozycje]]

  nazwa        Pliki do odzyskania, z dyskiem i ścieżką; wolno * i ?.
  /DT /DS /DOS Używa tylko Delete Tracker, tylko Delete Sentry lub tylko DOS.
  /LIST        Wymienia znalezione usunięte pliki; żadnego nie odzyskuje.
  /ALL         Odzyskuje wszystko bez pytania; # za utraconą 1. literę.

Przykład:
  UNDELETE C:\DOKUM\*.TXT
      Proponuje po kolei usunięte pliki .TXT z C:\DOKUM.

UNDELETE istnieje od DOS 5 (DOS 5: tylko /LIST, /ALL, /DT, /DOS,
śledzenie przez MIRROR /T). DOS 6 ma trzy poziomy: Delete Sentry (/S) chowa
usunięte pliki w ukrytym katalogu SENTRY, który opróżnia /PURGE; Delete
Tracker (/T) zapisuje, gdzie leżały; poziom DOS pyta o każdą pierwszą literę.
/LOAD, /UNLOAD i /STATUS ładują, usuwają i pokazują część rezydentną.

Zobacz też: DEL, ERASE, DELTREE, UNFORMAT, MIRROR
