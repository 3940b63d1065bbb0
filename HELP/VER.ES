VER - Indica qué versión de DOS está en marcha.

Sintaxis:
  VER

  VER no tiene parámetros; algunas versiones añaden modificadores propios.

Ejemplos:
  VER
      Muestra el nombre y el número de versión de DOS.
  VER > VERSION.TXT
      Escribe la línea de la versión en el archivo VERSION.TXT.

El símbolo del sistema también puede mostrar la versión, con el código $V
de PROMPT.

Vea también: PROMPT, VOL
