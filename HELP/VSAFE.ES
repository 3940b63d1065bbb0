VSAFE - Queda en memoria, vigila lo que hacen los virus y le avisa.

Sintaxis:
  VSAFE [/n[+ | -] ...] [/NE] [/NX] [/Ax | /Cx] [/N] [/D] [/U]

  /n+ /n-      Activa o desactiva la opción n (1 a 8); * = activa por omisión:
    1 *        Avisa de un formateo que borraría todo el disco duro.
    2          Avisa cuando un programa intenta quedar residente.
    3          Protege todos los discos contra escritura.
    4 *        Busca virus en cada programa que abre DOS.
    5 *        Revisa cada disco en busca de virus del sector de arranque.
    6 *        Avisa de escrituras en el sector de arranque o la tabla de
               particiones del disco duro.
    7          Avisa de escrituras en el sector de arranque de un disquete.
    8          Avisa de cambios en los archivos de programa.
  /NE          No se carga en la memoria expandida.
  /NX          No se carga en la memoria extendida.
  /Ax          Usa Alt y la tecla x como tecla de activación, en vez de Alt+V.
  /Cx          Usa Ctrl y la tecla x como tecla de activación.
  /N           Permite cargar controladores de red después de VSAFE.
  /D           Desactiva las sumas de comprobación.
  /U           Quita VSAFE de la memoria.

Ejemplos:
  VSAFE
      Carga VSAFE con las opciones 1, 4, 5 y 6 activas.
  VSAFE /4- /8+ /AX
      Deja de revisar los programas al abrirse, protege los archivos de
      programa y usa Alt+X como tecla de activación.

DOS 6 y posteriores. Cárguelo desde AUTOEXEC.BAT (LH lo carga en la memoria
superior). La tecla de activación, Alt+V si no se indica otra, abre una ventana
donde cada opción se activa o desactiva. Cuando VSAFE nota algo sospechoso,
muestra un aviso y permite detener la operación o seguir. En Windows debe
ejecutarse también MWAVTSR.EXE; si no, sus avisos no aparecen.

Vea también: MSAV
