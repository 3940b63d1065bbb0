ASSIGN - Kieruje odwołania programów do jednego dysku na inny dysk.

Składnia:
  ASSIGN [x[:]=y[:] [...]] [/STATUS]
  ASSIGN

  x            Dysk, o który proszą programy.
  y            Dysk, który odpowiada zamiast niego.
  /STATUS      Pokazuje obecne przypisania dysków.

Przykłady:
  ASSIGN A=C
      Program, który czyta i zapisuje dysk A, dostaje zamiast niego dysk C.
  ASSIGN A=C B=C
      Kieruje obie stacje dyskietek na dysk C.
  ASSIGN
      Znosi wszystkie przypisania.

ASSIGN istnieje do DOS 5; nie ma go w DOS 6, gdzie jego pracę
wykonuje SUBST. Służy starym programom, które znają tylko dysk A lub B.
Nie używaj go z FORMAT, DISKCOPY, DISKCOMP, BACKUP ani RESTORE.

Zobacz też: SUBST, JOIN
