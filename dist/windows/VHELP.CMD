@echo off
rem VHELP: HELP with the settings it needs, found from this file's own
rem folder: the help texts in the language of LANG when this folder has
rem them (fr_FR.UTF-8 and FR are French), else in English, and HELP's
rem messages from the catalogs in NLS. It ends with HELP's status.
setlocal
set "VHELP_LANG=EN"
if defined LANG for /f "tokens=1 delims=_.@-" %%L in ("%LANG%") do if exist "%~dp0HELP\INDEX.%%L" set "VHELP_LANG=%%L"
set "LANG=%VHELP_LANG%"
set "VHELP_LANG="
set "NLSPATH=%~dp0NLS"
"%~dp0bin\help.exe" %*
exit /b %ERRORLEVEL%
