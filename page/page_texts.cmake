# PAGE's texts: the one table that the program and its tests take them from
# (the rows are told in cmake/texts.cmake). A catalog NLS/page.LANGUAGE
# holds the same messages under the same keys.

# The usage screen, on standard error.
usage("PAGE: " 0 "Display a text file a screen at a time" "\n")
usage("" 1 "Usage:" "\n")
usage("  PAGE [" 2 "file" "]\n")
usage("  " 3 "command" " | PAGE\n")
usage("" 4 "Keys:" "\n")
usage("  " 5 "Space, PgDn: the next screen; Enter, Down: the next line" "\n")
usage("  " 6 "B, PgUp: the screen before; Up: the line before" "\n")
usage("  " 8 "Home: the start; End: the last screen" "\n")
usage("  " 9 "/, a text and Enter: the next line holding it; N: the next one" "\n")
usage("  " 10 "Tab, Shift+Tab: the next or previous link; Enter: open it" "\n")
usage("  " 11 "Backspace: back to the file before" "\n")
usage("  " 7 "Q, Esc, Ctrl+C: quit" "\n")

# The prompt on the last row: "-- ", where the screen ends in the text (a
# percentage, or the word for the end), " -- ", then the keys.
text(keys 1.0 "Space next, B back, / find, Tab link, Q quit")
text(end 1.2 "End")
# On the last row, before the text a search did not find.
text(none 1.3 "Not found:")
# On the last row over the index shown for a help file that is not there,
# before the topic's name.
text(no_help 1.4 "There is no help for")

# The line on standard error about a file that cannot be opened.
line(not_found "PAGE: " ": " 1.1 "File not found" "\n")
