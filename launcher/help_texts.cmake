# HELP's texts: the one table that the program and its tests take them from
# (the rows are told in cmake/texts.cmake). A catalog NLS/help.LANGUAGE
# holds the same messages under the same keys.

# The usage screen, on standard error.
usage("HELP: " 0 "Display a help topic" "\n")
usage("" 1 "Usage:" "\n")
usage("  HELP [ " 2 "topic" " ]\n")
usage("" 3 "Environment:" "\n")
usage("  PAGER: " 4 "Pager program to display a text file" "\n")
usage("  HELPPATH: " 5 "Directory that contains your help files" "\n")
usage("  LANG: " 6 "Preferred language for your help files" "\n")

# The failure line, on standard output, about the pager that cannot be run.
line(failure "HELP: " ": " 1.0 "Cannot execute pager program." "\n")
