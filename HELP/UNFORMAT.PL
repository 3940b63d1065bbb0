UNFORMAT - Cofa formatowanie dysku, korzystając z tego, co zapisał FORMAT.

Składnia:
  UNFORMAT dysk: [/L] [/TEST] [/P]

  dysk:        Dysk do przywrócenia.
  /L           Wymienia znalezione pliki i katalogi.
  /TEST        Pokazuje, co by zrobił, i niczego nie zapisuje.
  /P           Wysyła swoje komunikaty na drukarkę.

Przykłady:
  UNFORMAT A:
      Przywraca dyskietkę w stacji A do stanu sprzed FORMAT.
  UNFORMAT C: /TEST
      Pokazuje, jak zostałby przywrócony dysk C, i nic nie zmienia.

UNFORMAT istnieje od DOS 5. Potrzebuje tego, co FORMAT zapisał na
dysku, więc nie cofnie FORMAT /U i działa tylko, dopóki od tamtej pory nic
nowego nie zapisano na dysku.
W DOS 5 te same dane mógł zapisać MIRROR; UNFORMAT /PARTN przywracał tablicę
partycji zapisaną przez MIRROR /PARTN, a UNFORMAT miał także /J i /U.

Zobacz też: FORMAT, UNDELETE, FDISK, MIRROR
