DOS - Ładuje DOS do pamięci wysokiej lub udostępnia mu pamięć górną.

Składnia:
  DOS=HIGH|LOW[,UMB|,NOUMB]
  DOS=UMB|NOUMB

  HIGH         Ładuje większość DOS do obszaru pamięci wysokiej (HMA),
               pierwszych 64 KB pamięci rozszerzonej; wymaga HIMEM.SYS.
  LOW          Trzyma cały DOS w pamięci konwencjonalnej (domyślnie).
  UMB          Pozwala DOS zarządzać blokami pamięci górnej dla DEVICEHIGH
               i LH; wymaga dostawcy, np. EMM386.EXE z RAM lub NOEMS.
  NOUMB        Zostawia pamięć górną innym (domyślnie).

Przykłady:
  DOS=HIGH,UMB
      Umieszcza DOS w HMA i udostępnia pamięć górną dla DEVICEHIGH i LH.
  DOS=HIGH
      Zwalnia pamięć konwencjonalną, przenosząc DOS do HMA.

DOS= istnieje od DOS 5, to polecenie CONFIG.SYS. MEM pokazuje, gdzie
leży DOS.

Zobacz też: CONFIG, HIMEM, EMM386, DEVICE, LH, MEM, LOADFIX
