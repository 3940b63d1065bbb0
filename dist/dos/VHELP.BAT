@ECHO OFF
REM VHELP: HELP under a name that DOSBox's own commands do not take (its
REM HELP answers to HELP and HELP.EXE). INSTALL.BAT adds the line that
REM calls HELP.EXE by its whole path in the folder it installs into, with
REM the words VHELP was given. (DOS before 3.3 does not know the @: it
REM says so once and shows the line of the call.)
