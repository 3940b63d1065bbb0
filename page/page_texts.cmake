# PAGE's texts: the one table that the program and its tests take them from
# (the rows are told in cmake/texts.cmake). A catalog NLS/page.LANGUAGE
# holds the same messages under the same keys.

# The usage screen, on standard error.
usage("PAGE: " 0 "Display a text file a screen at a time" "\n")
usage("" 1 "Usage:" "\n")
usage("  PAGE [" 2 "file" "]\n")
usage("  " 3 "command" " | PAGE\n")
usage("" 4 "Keys:" "\n")
usage("  " 5 "Space: the next screen" "\n")
usage("  " 6 "Enter: the next line" "\n")
usage("  " 7 "Q, Esc: quit" "\n")

# The prompt on the last row after each screen but the last.
text(prompt 1.0 "-- More (Space, Enter, Q) --")

# The line on standard error about a file that cannot be opened.
line(not_found "PAGE: " ": " 1.1 "File not found" "\n")
