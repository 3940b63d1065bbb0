# The package of this build's host, made by CPack from the install rules:
# a ZIP for DOS (BIN\, HELP\, NLS\, INSTALL.TXT and LICENSE.TXT at its
# root) and for Windows (bin\, HELP\, NLS\, LICENSE.txt); for Linux a
# .tar.gz and a .deb of the same files, under /opt/velt, with the licence
# where Debian keeps it.
set(CPACK_PACKAGE_NAME velt-help)
set(CPACK_PACKAGE_VENDOR "The HELP project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HELP, the help command of a DOS installation")
set(CPACK_PACKAGE_CONTACT "The HELP project <help@velt.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
if(HELP_PLATFORM STREQUAL "dos" OR HELP_PLATFORM STREQUAL "win32")
  set(CPACK_GENERATOR ZIP)
  # Strip takes the Windows and Linux programs; the DOS program is an image
  # it does not know.
  set(host ${HELP_PLATFORM})
  if(HELP_PLATFORM STREQUAL "win32")
    set(host windows)
    set(CPACK_STRIP_FILES ON)
  endif()
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${host})
else()
  # One folder of the package's name in the .tar.gz (the components
  # "program" and "folder"); the .deb installs "program" into /opt/velt
  # and "debian" where its paths say (cmake/package_linux.cmake picks them
  # for each generator).
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_linux.cmake)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # Below the synopsis (the summary), lines of at most 80 columns.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "HELP shows the help text of a DOS command through a pager, as the HELP
command of a DOS installation does: the command interpreter, batch
files, CONFIG.SYS, memory, keyboard and screen, disks and files and the
other external commands, in English, German, French, Spanish, Italian,
Dutch, Portuguese and Polish.
.
The command velt-help runs it with the settings a Linux session needs,
the language taken from the locale.")
  # The program is linked statically: it depends on no other package.
  # Tab completes the topics where bash-completion loads its completion.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
endif()
include(CPack)
