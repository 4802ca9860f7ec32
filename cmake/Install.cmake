# What `make install` puts where (GNUInstallDirs), and the .deb CPack makes of it.
#   bin/                          vexel-utility, vexel-cli, vexel-printer-sim
#   share/vexel/                  language files, Option.ini, help/ (the manual)
#   lib/.../vexel/PrtDll/         the command support library and its settings
#   share/applications, share/icons, share/man, share/bash-completion, lib/udev/rules.d
# An installed program finds share/vexel and lib/.../vexel relative to its bin folder
# (base/InstalledTree.cpp) and works in a per-user folder linked to them.

set(vexel_programs vexel-cli vexel-printer-sim)
if(TARGET vexel-utility)
    list(PREPEND vexel_programs vexel-utility)
endif()
install(TARGETS ${vexel_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(TARGETS PrtCommandsDll LIBRARY DESTINATION ${VEXEL_INSTALL_LIBDIR}/PrtDll)
install(FILES ${CMAKE_SOURCE_DIR}/src/cmdslib/PrtCommandsDll.ini ${CMAKE_SOURCE_DIR}/src/cmdslib/PrtNameMap.ini
    DESTINATION ${VEXEL_INSTALL_LIBDIR}/PrtDll)

install(FILES ${VEXEL_LANG_FILES} ${CMAKE_SOURCE_DIR}/data/Option.ini DESTINATION ${VEXEL_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/manual DESTINATION ${VEXEL_INSTALL_DATADIR}/help)
file(GLOB vexel_manual_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.png)
install(FILES ${vexel_manual_pictures} DESTINATION ${VEXEL_INSTALL_DATADIR}/help)

set(vexel_packaging ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${vexel_packaging}/desktop/vexel-utility.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${vexel_packaging}/desktop/vexel-utility.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The bitmap icon: the window's own (base/InstalledTree.cpp finds it) and the desktop's
# where SVG is not drawn.
install(FILES ${vexel_packaging}/desktop/vexel-utility.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${vexel_packaging}/man/vexel-cli.1 ${vexel_packaging}/man/vexel-utility.1
    ${vexel_packaging}/man/vexel-printer-sim.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vexel_packaging}/completion/vexel-cli.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vexel-cli)
# udev reads rules from <prefix>/lib/udev/rules.d only for the /usr prefix; other
# prefixes install the file for the administrator to copy to /etc/udev/rules.d.
install(FILES ${vexel_packaging}/udev/60-vexel-printers.rules DESTINATION lib/udev/rules.d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexel-utility)
set(CPACK_PACKAGE_VENDOR "Vexel")
set(CPACK_PACKAGE_CONTACT "Vexel developers <developers@vexel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Setup utility for thermal label printers")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads, checks and writes a label printer's parameters, shows its status, runs its tests and
calibrations, manages its stored files and updates its firmware, in a window (vexel-utility)
or from scripts (vexel-cli). vexel-printer-sim is a virtual printer for trying it out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Qt libraries, and with libqt6gui6 its platform plugins, come from the library scan.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, fonts-noto-cjk")
include(CPack)
