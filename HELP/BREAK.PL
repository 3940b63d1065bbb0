BREAK - Ustala, jak często DOS sprawdza Ctrl+C, lub pokazuje ustawienie.

Składnia:
  BREAK [ON | OFF]

  ON           Sprawdza Ctrl+C lub Ctrl+Break przy każdym wywołaniu DOS,
               np. przy odczytach i zapisach dysku przez program, aby
               program można było przerwać szybciej.
  OFF          Sprawdza tylko, gdy DOS czyta klawiaturę lub pisze na ekran,
               drukarkę albo port szeregowy (zwykłe ustawienie).

Przykłady:
  BREAK
      Mówi, czy BREAK jest włączone, czy wyłączone.
  BREAK ON
      Pozwala przerwać długą pracę na dysku klawiszami Ctrl+C.

Wiersz BREAK=ON w CONFIG.SYS włącza je już przy starcie DOS.

Zobacz też: VERIFY, PAUSE, EXIT
