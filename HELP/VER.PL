VER - Pokazuje, która wersja DOS działa.

Składnia:
  VER

  VER nie przyjmuje parametrów; niektóre wersje dodają własne przełączniki.

Przykłady:
  VER
      Pokazuje nazwę i numer wersji DOS.
  VER > WERSJA.TXT
      Zapisuje wiersz z wersją do pliku WERSJA.TXT.

Numer wersji może pokazywać także znak zachęty, kodem $V.

Zobacz też: PROMPT, VOL
