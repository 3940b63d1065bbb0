VER - Muestra el numero de version de DOS.

Sintaxis:
  VER

  VER no tiene parametros; algunas versiones tienen modificadores propios.

Ejemplos:
  VER                  Muestra el nombre y el numero de version de DOS.
  VER > VERSION.TXT    Escribe la linea de version en el archivo VERSION.TXT.

El simbolo del sistema tambien puede mostrar la version, con el codigo $V.

Vea tambien: PROMPT, VOL
