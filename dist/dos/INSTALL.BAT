ECHO OFF
REM Copies HELP from the folder it is run in into a new folder:
REM INSTALL C:\VELT. It changes no file of the user's; it prints the
REM lines for AUTOEXEC.BAT. (ECHO OFF without @, which DOS before 3.3
REM does not know: the line itself is shown once.)
IF "%1"=="" GOTO USAGE
IF NOT EXIST BIN\HELP.EXE GOTO NOTHERE
IF EXIST %1\NUL GOTO EXISTS
IF EXIST %1 GOTO EXISTS
MD %1
IF NOT EXIST %1\NUL GOTO NOMAKE
MD %1\BIN
MD %1\HELP
MD %1\NLS
COPY BIN\*.* %1\BIN
COPY HELP\*.* %1\HELP
COPY NLS\*.* %1\NLS
COPY INSTALL.TXT %1
COPY LICENSE.TXT %1
IF NOT EXIST %1\BIN\HELP.EXE GOTO NOCOPY
IF NOT EXIST %1\HELP\INDEX.EN GOTO NOCOPY
IF NOT EXIST %1\NLS\HELP.DE GOTO NOCOPY
ECHO HELP is now in %1. Add these lines to C:\AUTOEXEC.BAT
ECHO and restart the PC (see step 2 of INSTALL.TXT):
ECHO   SET PATH=%%PATH%%;%1\BIN
ECHO   SET NLSPATH=%1\NLS
ECHO   SET LANG=EN
ECHO   SET PAGER=PAGE
ECHO Then type HELP for the list of topics, HELP COPY for one of them.
ECHO Under DOSBox, whose own HELP comes first: %1\BIN\HELP.EXE COPY
GOTO END
:USAGE
ECHO Copies HELP into a new folder. Type INSTALL and the folder, for
ECHO example INSTALL C:\VELT, in the folder that holds INSTALL.BAT.
GOTO END
:NOTHERE
ECHO INSTALL: no BIN\HELP.EXE here. Go to the folder that holds
ECHO INSTALL.BAT and HELP's files, then type INSTALL %1 there.
GOTO END
:EXISTS
ECHO INSTALL: %1 exists already. INSTALL makes the folder itself, so
ECHO that it mixes no files with others: name a new one, or delete the
ECHO old one first.
GOTO END
:NOMAKE
ECHO INSTALL: cannot make the folder %1. Its drive and the folders
ECHO above it must exist; name it without a backslash at the end.
GOTO END
:NOCOPY
ECHO INSTALL: the files could not all be copied into %1 (is the disk
ECHO full?). Delete %1 and try again.
:END
