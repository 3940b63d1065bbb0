EDLIN - Editor de textos que trabaja línea a línea.

Sintaxis:
  EDLIN [unidad:][ruta]nombre_archivo [/B]

  nombre_archivo
               El archivo que se edita; si no existe, se crea.
  /B           Lee el archivo entero, aunque contenga marcas Ctrl+Z.

EDLIN espera comandos tras su indicador, un asterisco (*):
  n            Muestra la línea n para cambiarla; Intro la deja como está.
  [n]A         Lee n líneas más del disco, si el archivo no cabía entero.
  [rango],línea[,veces]C
               Copia las líneas del rango delante de la línea indicada.
  [rango]D     Borra las líneas.
  E            Guarda el archivo y termina; el original queda como .BAK.
  [línea]I     Inserta líneas delante de la indicada; Ctrl+C termina.
  [rango]L     Lista las líneas.
  [rango],líneaM
               Mueve las líneas del rango delante de la línea indicada.
  [rango]P     Lista una pantalla y pasa a su última línea.
  Q            Sale sin guardar los cambios (pregunta antes).
  [rango][?]Rtexto^Znuevo
               Sustituye texto por nuevo; ^Z se escribe con Ctrl+Z o F6.
  [rango][?]Stexto
               Busca el texto; con ?, pregunta si es la línea buscada.
  [línea]Tarchivo
               Inserta otro archivo delante de la línea indicada.
  [n]W         Escribe en el disco n líneas para hacer sitio en memoria.

Un rango es, por ejemplo, 1,5; el punto (.) es la línea actual y #
la que sigue a la última; +n y -n cuentan desde la actual.

Ejemplos:
  EDLIN NOTAS.TXT
      Abre NOTAS.TXT.
  1,5L
      Dentro de EDLIN: lista las líneas 1 a 5.
  1,#Rdia^Zdía
      Cambia dia por día en todo el archivo.

EDLIN existe en DOS 5 y anteriores; no está en DOS 6 (use EDIT). EDLIN
muestra un asterisco delante de la línea actual.

Vea también: EDIT, DEBUG
