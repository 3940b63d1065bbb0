EMM386 - Memoria expandida y memoria superior en un 386 (EMM386.EXE).

Sintaxis:
  DEVICE=[unidad:][ruta]EMM386.EXE [ON|OFF|AUTO] [memoria] [RAM|NOEMS]
         [FRAME=dirección | /Pdirección] [X=mmmm-nnnn] [I=mmmm-nnnn]
         [MIN=n] [HIGHSCAN] [NOVCPI]
  EMM386 [ON|OFF|AUTO]

  ON|OFF|AUTO  Activado (por omisión), desactivado, o activado solo cuando
               un programa pide memoria expandida.
  memoria      KB de memoria extendida que se ofrecen como expandida (EMS):
               256 por omisión en DOS 5; en DOS 6, toda la que esté libre.
  MIN=n        En DOS 6, KB de memoria expandida que se reservan como mínimo;
               por omisión, 256.
  RAM          Da memoria expandida y memoria superior.
  NOEMS        Da solo memoria superior, sin memoria expandida ni marco de
               página: queda más sitio para los bloques superiores.
  FRAME=dirección
               El segmento donde empieza el marco de página de 64 KB, p. ej.
               FRAME=E000; /Pdirección dice lo mismo.
  X=mmmm-nnnn  Excluye un intervalo de direcciones, en hexadecimal: EMM386
               no lo usa (la memoria de una tarjeta, por ejemplo).
  I=mmmm-nnnn  Incluye un intervalo que EMM386 no usaría por sí solo.
  HIGHSCAN     Busca con más insistencia memoria superior libre (DOS 6 y
               posteriores); en algunos ordenadores causa fallos.
  NOVCPI       Con NOEMS, desactiva VCPI, la interfaz que usan algunos
               programas de modo protegido.

Ejemplos:
  DEVICE=C:\DOS\EMM386.EXE NOEMS
      En CONFIG.SYS, tras HIMEM.SYS: solo memoria superior, para DOS=UMB.
  DEVICE=C:\DOS\EMM386.EXE 1024 RAM I=B000-B7FF
      1 MB de memoria expandida y memoria superior, más el área de la
      pantalla monocroma si el ordenador no tiene adaptador monocromo.
  EMM386
      En el símbolo del sistema: muestra el estado de EMM386. EMM386 OFF
      se rechaza mientras EMM386 da memoria superior (RAM o NOEMS, como en
      los dos ejemplos de arriba).

EMM386 existe en DOS 5 y posteriores y necesita un 386 o posterior; su línea
DEVICE va después de la de HIMEM.SYS. Sin RAM ni NOEMS solo da memoria
expandida, no memoria superior. En el símbolo del sistema, EMM386 ON, OFF o
AUTO cambia el estado. Con Windows 3.x y con algunos juegos puede hacer
falta desactivarlo o cargarlo con otros modificadores.

Vea también: HIMEM, DOS, DEVICE, LH, MEMMAKER, MEM, CONFIG
