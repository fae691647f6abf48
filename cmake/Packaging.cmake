# The packages CPack makes in a build folder: on Linux a Debian package (`cpack -G DEB`), whose
# library dependencies come from what the executable really links and whose faces are named by
# hand; for Windows a zip to download, the .exe and a short Russian read-me.
set(CPACK_PACKAGE_NAME velmarot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME velmarot-${PROJECT_VERSION}-windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Велмарот")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wizard that writes SourceMod's admins_simple.ini")
# Debian wants each line of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Velmarot (Велмарот) asks how many admins a game server with the SourceMod
plug-in should have, and for each how the server recognises them (Steam ID,
IP address, or nick and password), their immunity and their flags. It writes
SourceMod's simple admin list, admins_simple.ini, one line per admin, and
refuses lines the server would misread or never match.]=])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMAROT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMAROT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-fantasque-sans")
set(CPACK_STRIP_FILES ON)
include(CPack)
