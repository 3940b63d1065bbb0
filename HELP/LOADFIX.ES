LOADFIX - Ejecuta un programa por encima de los primeros 64 KB de memoria.

Sintaxis:
  LOADFIX [unidad:][ruta]programa [parámetros]

  [unidad:][ruta]programa
               El programa que se ejecuta.
  parámetros   La línea de comandos del programa, igual que sin LOADFIX.

Ejemplos:
  LOADFIX C:\JUEGOS\TANQUES.EXE
      Ejecuta TANQUES.EXE sin que se detenga con "Packed file is corrupt".
  LOADFIX C:\VIEJO\CALCULO.EXE VENTAS.DAT
      Ejecuta CALCULO.EXE por encima de los primeros 64 KB y le da VENTAS.DAT.

DOS 5 y posteriores. Con DOS en la memoria alta (DOS=HIGH) y controladores en
la memoria superior, un programa puede cargarse en los primeros 64 KB, donde
algunos .EXE comprimidos antiguos no saben descomprimirse: se detienen con
"Packed file is corrupt". LOADFIX ocupa antes esa memoria baja, para que el
programa quede por encima, y la libera después. Se escribe delante del
comando que falla, en el símbolo del sistema o en un archivo por lotes.

Vea también: DOS, MEM, SETVER
