ECHO OFF
REM Copies HELP from the folder it is run in into a new folder:
REM INSTALL C:\VELT. It changes no file of the user's; it prints the
REM lines for AUTOEXEC.BAT. (ECHO OFF without @, which DOS before 3.3
REM does not know: the line itself is shown once.)
REM Its own "/?" comes first: a command of the shell that saw it would
REM show its own help instead. A blank splits the folder into two words,
REM which DOS cannot quote. A folder that the same words name from BIN as
REM from here is a whole path (C:\VELT); one that names another is
REM relative (SUB, ..\SUB, C:SUB), and is removed again: the lines for
REM AUTOEXEC.BAT must hold whole paths. \VELT, without its drive, is
REM found below the root: \.\VELT is the same folder.
IF "%1"=="/?" GOTO USAGE
IF "%1"=="" GOTO USAGE
IF NOT "%2"=="" GOTO TWO
IF NOT EXIST BIN\HELP.EXE GOTO NOTHERE
IF EXIST %1\NUL GOTO EXISTS
IF EXIST %1 GOTO EXISTS
MD %1
IF NOT EXIST %1\NUL GOTO NOMAKE
CD BIN
IF EXIST %1\NUL GOTO WHOLE
CD ..
RD %1
GOTO RELATIVE
:WHOLE
CD ..
IF NOT EXIST \.%1\NUL GOTO DRIVE
RD %1
GOTO NODRIVE
:DRIVE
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
ECHO Under DOSBox, whose own HELP comes first, type VHELP COPY.
REM VHELP.BAT calls HELP.EXE by its whole path, which only now is known.
REM (Last: DOSBox writes what follows a redirection to the screen, even
REM when INSTALL's own output goes to a file.)
ECHO %1\BIN\HELP.EXE %%1 %%2 %%3 %%4 %%5 %%6 %%7 %%8 %%9>> %1\BIN\VHELP.BAT
GOTO END
:USAGE
ECHO INSTALL copies HELP from the folder that holds INSTALL.BAT into a
ECHO new folder, and prints the lines to add to AUTOEXEC.BAT:
ECHO   INSTALL folder
ECHO The folder is a whole path with its drive and without blanks, such
ECHO as C:\VELT, and must not exist yet. Type it in the folder that holds
ECHO INSTALL.BAT.
GOTO END
:TWO
ECHO INSTALL: name one folder, without blanks: DOS takes a blank as the
ECHO end of a name, so a path with one cannot be typed. For example
ECHO INSTALL C:\VELT
GOTO END
:RELATIVE
ECHO INSTALL: %1 is not a whole path: name the folder with its drive
ECHO from the root, such as C:\VELT, so that the lines for AUTOEXEC.BAT
ECHO find it from any folder.
GOTO END
:NODRIVE
ECHO INSTALL: %1 has no drive: name the folder with its drive, such as
ECHO C:%1, so that the lines for AUTOEXEC.BAT find it from any drive.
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
