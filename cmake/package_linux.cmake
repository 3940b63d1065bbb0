# Read by CPack for each Linux generator: which components it packs, and
# where. The .deb puts the program's tree into /opt/velt and the files of
# the component "debian" at their own absolute paths; the .tar.gz is one
# folder of its own name, relative paths only.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program debian)
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX /opt/velt)
  set(CPACK_PACKAGING_INSTALL_PREFIX /opt/velt)
else()
  set(CPACK_COMPONENTS_ALL program folder)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
