GRAFTABL - Pozwala graficznemu ekranowi CGA pokazywać znaki 128 do 255.

Składnia:
  GRAFTABL [nnn | /STATUS]

  nnn          Strona kodowa, której znaki ładuje, np. 437, 850, 860, 863
               lub 865.
  /STATUS      Pokazuje, którą stronę kodową GRAFTABL załadował.

Przykłady:
  GRAFTABL 850
      Ładuje znaki strony kodowej 850 dla trybów graficznych.
  GRAFTABL /STATUS
      Podaje stronę kodową tablicy w pamięci.

W trybach graficznych karty CGA pamięć ROM rysuje tylko znaki 0 do 127:
litery z akcentami i znaki ramek wyglądają jak przypadkowe kropki. GRAFTABL
zostaje w pamięci z tablicą pozostałych, której programy używają w tych
trybach. Karty EGA i VGA mają wszystkie znaki i go nie potrzebują.
GRAFTABL jest w DOS od 3 do 5, ze stronami kodowymi od DOS 3.3. DOS 6 już
go nie zawiera.

Zobacz też: MODE, CHCP, GRAPHICS, DISPLAY
