CTTY - Przekazuje klawiaturę i ekran DOS innemu urządzeniu.

Składnia:
  CTTY urządzenie

  urządzenie   Skąd DOS ma czytać polecenia i dokąd pisać wyniki: AUX lub
               port szeregowy, np. COM1 lub COM2, albo CON, czyli zwykła
               klawiatura i ekran.

Przykłady:
  CTTY COM1
      Przyjmuje polecenia z terminalu na pierwszym porcie szeregowym.
  CTTY CON
      Wpisane na tym terminalu: oddaje sterowanie klawiaturze i ekranowi
      komputera.

CTTY istnieje od DOS 2. Najpierw ustaw port poleceniem MODE. CTTY
słuchają tylko programy, które czytają i piszą przez DOS, a nie te, które
używają ekranu lub BIOS-u wprost. Gdy na porcie nic nie odpowiada,
sterowanie przywróci dopiero ponowne uruchomienie komputera.

Zobacz też: MODE, COMMAND
