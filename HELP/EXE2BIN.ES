EXE2BIN - Convierte un .EXE en un programa .COM o en una imagen binaria.

Sintaxis:
  EXE2BIN [unidad:][ruta]entrada [[unidad:][ruta]salida]

  entrada      El archivo .EXE; si no lleva extensión, se supone .EXE.
  salida       El archivo nuevo; si falta, el nombre de entrada con .BIN.

Ejemplos:
  EXE2BIN UTIL.EXE UTIL.COM
      Crea UTIL.COM a partir de UTIL.EXE, enlazado para empezar en 100h.
  EXE2BIN CONTROL.EXE CONTROL.SYS
      Crea un controlador a partir de CONTROL.EXE, enlazado para empezar en 0.

EXE2BIN existe hasta DOS 5; DOS 6 ya no lo instala. El .EXE debe tener menos
de 64 KB de código y datos, y ningún segmento de pila. Si empieza en el
desplazamiento 100h (ORG 100h), resulta un programa .COM, que no puede
contener referencias a segmentos. Si no, con dirección de inicio 0 o sin
ella, resulta una imagen binaria; si esta se refiere a segmentos, EXE2BIN
pide el segmento donde estará la imagen y lo escribe en ella. Con cualquier
otro archivo, EXE2BIN avisa de que no se puede convertir.

Vea también: DEBUG, DEVICE
