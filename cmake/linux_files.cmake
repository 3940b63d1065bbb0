# The files that a Linux installation carries besides the program and its
# help tree: velt-help, the command that runs HELP with the settings of a
# Linux session (dist/linux/), its manual page and bash completion, the
# licence, the README for its users and the changelog.
#
# A folder of its own (component "folder": `cmake --install`, the .tar.gz)
# holds them beside bin/help, where man and bash find the page and the
# completion from the PATH. The .deb (component "debian", made only with
# HELP_DEBIAN, since its destinations lie outside any prefix) puts them
# where Debian keeps them: velt-help in /usr/bin, reaching /opt/velt.
option(HELP_DEBIAN "Also the .deb's files in /usr (for the package preset)" OFF)

set(linux_out ${CMAKE_BINARY_DIR}/dist/linux)
configure_file(dist/linux/velt-help.1 ${linux_out}/velt-help.1 @ONLY)
configure_file(dist/linux/changelog ${linux_out}/changelog @ONLY)

# The README of a Linux installation, written for its users.
configure_file(dist/linux/README ${linux_out}/README @ONLY)

install(PROGRAMS dist/linux/velt-help DESTINATION bin COMPONENT folder)
install(FILES ${linux_out}/velt-help.1 DESTINATION share/man/man1 COMPONENT folder)
install(FILES dist/linux/velt-help.bash DESTINATION share/bash-completion/completions
  RENAME velt-help COMPONENT folder)
install(FILES LICENSE ${linux_out}/README DESTINATION . COMPONENT folder)

if(HELP_DEBIAN)
  # Debian keeps manual pages and changelogs compressed, without a time
  # stamp in the gzip header (-n), so that the same sources make the same
  # package.
  find_program(HELP_GZIP gzip REQUIRED)
  set(compressed ${linux_out}/gz)
  add_custom_command(
    OUTPUT ${compressed}/velt-help.1.gz ${compressed}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${linux_out}/velt-help.1 ${linux_out}/changelog ${compressed}
    COMMAND ${HELP_GZIP} -9nf ${compressed}/velt-help.1 ${compressed}/changelog
    DEPENDS ${linux_out}/velt-help.1 ${linux_out}/changelog)
  add_custom_target(debian_files ALL DEPENDS ${compressed}/velt-help.1.gz ${compressed}/changelog.gz)
  set(doc /usr/share/doc/velt-help)
  install(PROGRAMS dist/linux/velt-help DESTINATION /usr/bin COMPONENT debian)
  install(FILES ${compressed}/velt-help.1.gz DESTINATION /usr/share/man/man1 COMPONENT debian)
  install(FILES dist/linux/velt-help.bash DESTINATION /usr/share/bash-completion/completions
    RENAME velt-help COMPONENT debian)
  install(FILES LICENSE DESTINATION ${doc} RENAME copyright COMPONENT debian)
  install(FILES ${compressed}/changelog.gz ${linux_out}/README DESTINATION ${doc} COMPONENT debian)
  install(FILES dist/linux/lintian-overrides DESTINATION /usr/share/lintian/overrides
    RENAME velt-help COMPONENT debian)
endif()
