FDISK - Tworzy, usuwa lub pokazuje partycje dysku twardego.

Składnia:
  FDISK [/STATUS]

  /STATUS      Pokazuje partycje bez menu (DOS 6 i nowsze).

Przykłady:
  FDISK
      Uruchamia menu do ustawiania partycji pierwszego dysku twardego.
  FDISK /STATUS
      Wymienia partycje i dyski logiczne i niczego nie zmienia.

FDISK istnieje od DOS 2; partycje rozszerzone z dyskami logicznymi
pojawiły się w DOS 3.3, partycje ponad 32 MB w DOS 4; DOS 5 i 6 dopuszczają
najwyżej 2 GB. Menu tworzy podstawową partycję DOS, rozszerzoną partycję
DOS i dyski logiczne w niej; ustawia partycję aktywną, z której startuje
komputer; usuwa partycje i dyski logiczne; pokazuje je. Przy dwóch dyskach
twardych proponuje też przejście do następnego dysku. Usunięcie partycji
niszczy wszystkie jej dane. Po FDISK uruchom komputer ponownie, a potem
sformatuj (FORMAT) każdy nowy dysk.

Zobacz też: FORMAT, SYS, CHKDSK
