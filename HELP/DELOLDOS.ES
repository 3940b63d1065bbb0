DELOLDOS - Libera el espacio del DOS anterior, una vez instalado el nuevo.

Sintaxis:
  DELOLDOS [/B]

  /B           Muestra su pantalla en blanco y negro en lugar de en color.

Ejemplo:
  DELOLDOS
      Pide confirmación y luego borra OLD_DOS.1 y, si los hay, OLD_DOS.2 y
      los siguientes, con todos sus archivos.

Cuando se instala DOS 5 o 6 sobre un DOS anterior, el programa de instalación
guarda los archivos de este en un directorio OLD_DOS.1 (OLD_DOS.2 si ese ya
existe), para que el disco de desinstalación pueda restaurar el DOS anterior.
Ejecute DELOLDOS solo cuando el nuevo DOS funcione bien: después, el anterior
ya no se puede recuperar. DOS 5 y posteriores.

Vea también: DELTREE, RD, VER
