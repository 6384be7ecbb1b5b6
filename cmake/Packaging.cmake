# Installing the program and its Debian package.
#
# The program finds its resources beside its own file, so the two are installed
# together in lib/velquin, with a bin/velquin link to the program. Nothing under the
# prefix is ever written: the folders the program writes beside itself are links to
# places an administrator may write,
#   resources/settings -> /etc/velquin              (settings files, teacher password)
#   resources/revision -> /var/lib/velquin/revision (shared revision templates)
# (configured with another prefix, GNUInstallDirs' system folders for it, e.g. /etc/opt/velquin;
# a prefix given to `cmake --install` moves the program's tree, the links still name these).
# The settings the program ships are no conffiles in /etc/velquin but the package's own
# files in resources/settings-default, which the program reads where /etc/velquin has no
# file of that name: an administrator's files, copied in before or after the install, and
# an upgrade that changes a shipped default never meet a conffile question.
# `make package` (CPack's DEB generator) builds velquin_VERSION_ARCH.deb.
include(GNUInstallDirs)

set(VELQUIN_INSTALL_DIR lib/velquin)
set(VELQUIN_INSTALL_FULL_DIR ${CMAKE_INSTALL_PREFIX}/${VELQUIN_INSTALL_DIR})
set(VELQUIN_SETTINGS_DIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/velquin)
set(VELQUIN_STATE_DIR ${CMAKE_INSTALL_FULL_LOCALSTATEDIR}/lib/velquin)
set(VELQUIN_REVISION_DIR ${VELQUIN_STATE_DIR}/revision)
set(VELQUIN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VELQUIN_DESKTOP_ID org.velquin.Velquin)
set(VELQUIN_PACKAGE_MAINTAINER "Velquin Maintainers <maintainers@velquin.example>"
    CACHE STRING "The Maintainer of the Debian package: name <address>")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS velquin RUNTIME DESTINATION ${VELQUIN_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/
        DESTINATION ${VELQUIN_INSTALL_DIR}/resources
        PATTERN settings EXCLUDE PATTERN revision EXCLUDE)
install(FILES "${CMAKE_BINARY_DIR}/src/app/resources/Year 7 Study Guide.pdf"
        DESTINATION ${VELQUIN_INSTALL_DIR}/resources)
# The settings folder itself, empty: only an administrator puts files there.
install(DIRECTORY DESTINATION ${VELQUIN_SETTINGS_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/revision/ DESTINATION ${VELQUIN_REVISION_DIR})
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${VELQUIN_INSTALL_DIR}/velquin \"\${root}/${CMAKE_INSTALL_BINDIR}/velquin\" SYMBOLIC)
  file(CREATE_LINK ${VELQUIN_SETTINGS_DIR} \"\${root}/${VELQUIN_INSTALL_DIR}/resources/settings\" SYMBOLIC)
  file(CREATE_LINK ${VELQUIN_REVISION_DIR} \"\${root}/${VELQUIN_INSTALL_DIR}/resources/revision\" SYMBOLIC)
")

# The release's day (YYYY-MM-DD) for the AppStream data and the manual page, from the
# changelog's date beside the version.
if(NOT VELQUIN_RELEASE_DATE MATCHES "^[A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "VELQUIN_RELEASE_DATE is no RFC 2822 date: ${VELQUIN_RELEASE_DATE}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month LESS 0)
  message(FATAL_ERROR "VELQUIN_RELEASE_DATE names no month: ${VELQUIN_RELEASE_DATE}")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${day}" length)
if(length EQUAL 1)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(VELQUIN_RELEASE_DAY ${year}-${month}-${day})

# The desktop: menu entry, software centre data, MIME type, icon in every size, manual page.
install(FILES ${VELQUIN_PACKAGING_DIR}/${VELQUIN_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${VELQUIN_PACKAGING_DIR}/${VELQUIN_DESKTOP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${VELQUIN_DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VELQUIN_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a saved question set (*.vq7), which the desktop entry opens.
install(FILES ${VELQUIN_PACKAGING_DIR}/velquin-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME velquin.xml)
install(FILES ${VELQUIN_PACKAGING_DIR}/icons/${VELQUIN_DESKTOP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VELQUIN_PACKAGING_DIR}/icons/${VELQUIN_DESKTOP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VELQUIN_DESKTOP_ID}.png)
endforeach()

# The manual page and the changelog are installed compressed, as Debian keeps them.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${VELQUIN_PACKAGING_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(${VELQUIN_PACKAGING_DIR}/velquin.1.in ${CMAKE_BINARY_DIR}/packaging/velquin.1 @ONLY)
set(VELQUIN_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/velquin.1.gz)
set(VELQUIN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${VELQUIN_MAN_PAGE}
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_BINARY_DIR}/packaging/velquin.1 > ${VELQUIN_MAN_PAGE}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/velquin.1)
add_custom_command(OUTPUT ${VELQUIN_CHANGELOG}
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${VELQUIN_CHANGELOG}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(velquin_packaging_docs ALL DEPENDS ${VELQUIN_MAN_PAGE} ${VELQUIN_CHANGELOG})
install(FILES ${VELQUIN_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELQUIN_CHANGELOG} ${VELQUIN_PACKAGING_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velquin)
install(FILES ${VELQUIN_PACKAGING_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velquin)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velquin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velquin")
set(CPACK_PACKAGE_CONTACT "${VELQUIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive maths textbook for Year 7")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop maths textbook for Year 7 students. A student signs in, opens a
chapter, chooses an exercise and a range of questions, and works through
questions drawn at random, each with maths notation, often a diagram, five
lettered choices, marking and a worked solution, and a scorecard at the end.
.
Scores and saved question sets are kept in each student's own folders and,
when a school names a shared class folder, there too. The same questions
print as example sheets, worksheets, solutions and tests; a teacher can
analyse past results and build revision material for a class.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELQUIN_PACKAGE_MAINTAINER}")
# The libraries' packages come from dpkg-shlibdeps; what is no library is named here:
# Qt's platform plugins (X11 and the offscreen one), the fonts the pages are drawn
# with, and xdg-open, which opens the manual, the reading pages and the Study Guide.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcups2 is named: the program loads it at the first print rather than linking it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, xdg-utils, libcups2")
# Recommended: Qt's Wayland platform, for a Wayland desktop that runs no X server, and the
# fonts that draw the names a student may sign in with in the scripts Liberation lacks
# (Devanagari, Tamil, Bengali, Thai, ...; Chinese, Japanese and Korean), on screen and
# on paper.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-core, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
# The maintainer scripts name the folders of this prefix. They take the settings files
# that versions before 0.2 shipped as conffiles out of the way of the shipped defaults,
# keeping those an administrator changed (preinst, postinst, and postrm on a failed
# upgrade), and a purge takes the settings and the revision templates.
set(VELQUIN_OLD_CONFFILES "${VELQUIN_SETTINGS_DIR}/YR7networksettings.txt ${VELQUIN_SETTINGS_DIR}/YR7StandardSave.txt")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA)
foreach(script preinst postinst postrm)
  configure_file(${VELQUIN_PACKAGING_DIR}/debian/${script}.in ${CMAKE_BINARY_DIR}/packaging/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
  list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/${script})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
