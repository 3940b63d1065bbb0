CLS - Czyści ekran i stawia znak zachęty z powrotem na górze.

Składnia:
  CLS

  CLS nie przyjmuje parametrów ani przełączników.

Przykłady:
  CLS
      Opróżnia ekran; znak zachęty i kursor przechodzą w lewy górny róg.
  @CLS
      W pliku wsadowym: czyści ekran bez pokazywania najpierw samego
      polecenia (DOS 3.3 i nowsze).

Zobacz też: ECHO, PROMPT, TYPE, MORE
