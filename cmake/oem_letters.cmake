# The letters beyond ASCII that the help and catalog sources may hold: those
# that code pages 437 and 850 share, each beside its byte there, so that one
# DOS or Windows tree reads right on a PC set to either.
set(HELP_OEM_LETTERS
  Ç=128 ü=129 é=130 â=131 ä=132 à=133 å=134 ç=135 ê=136 ë=137 è=138 ï=139
  î=140 ì=141 Ä=142 Å=143 É=144 æ=145 Æ=146 ô=147 ö=148 ò=149 û=150 ù=151
  ÿ=152 Ö=153 Ü=154 á=160 í=161 ó=162 ú=163 ñ=164 Ñ=165 ¿=168 ¡=173 «=174
  »=175 ß=225)
