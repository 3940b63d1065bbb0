VERIFY - Włącza lub wyłącza sprawdzanie zapisanych danych przez DOS.

Składnia:
  VERIFY [ON | OFF]

  ON           Po każdym zapisie na dysk DOS każe odczytać dane, by upewnić
               się, że dają się czytać. Zapis staje się wolniejszy.
  OFF          Bez takiego sprawdzania (ustawienie przy starcie DOS).

Przykłady:
  VERIFY ON
      Włącza sprawdzanie.
  VERIFY
      Pokazuje, czy sprawdzanie jest włączone, czy wyłączone.

Sprawdzanie nie porównuje danych z oryginałem; upewnia się tylko, że dają
się odczytać. COPY /V i XCOPY /V sprawdzają tylko tę jedną kopię.

Zobacz też: COPY, XCOPY
