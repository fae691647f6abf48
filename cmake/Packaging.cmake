# The packages CPack makes in a build folder: on Linux two Debian packages (`cpack -G DEB`), the
# wizard's and velmarot-cli's, whose library dependencies come from what each executable really
# links, the wizard's faces named by hand; for Windows a zip to download, both .exe files and a
# short Russian read-me.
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
# Each package's description starts with its own summary line; a project-wide summary would be put
# before both.
set(wizard_summary "wizard that writes SourceMod's admins_simple.ini")
# Debian wants each line of the long description under 80 characters.
set(wizard_description [=[
Velmarot (Велмарот) asks how many admins a game server with the SourceMod
plug-in should have, and for each how the server recognises them (Steam ID,
IP address, or nick and password), their immunity and their flags. It writes
SourceMod's simple admin list, admins_simple.ini, one line per admin, and
refuses lines the server would misread or never match.]=])
set(cli_description [=[
velmarot-cli is the command-line companion of the Velmarot (Велмарот)
wizard, for a server with the SourceMod plug-in reached over SSH or driven
by scripts, with no display and no Qt. It checks admins_simple.ini as
SourceMod reads it (plain text or JSON), adds an admin with the wizard's
checks, keeping the old lines, and converts Steam IDs between their forms.]=])
set(CPACK_PACKAGE_DESCRIPTION "${wizard_summary}\n${wizard_description}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMAROT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMAROT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# One package per install component: the wizard's rules name none, the command line's are "cli".
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified cli)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME velmarot)
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${wizard_summary}\n${wizard_description}")
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-fantasque-sans")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME velmarot-cli)
set(CPACK_DEBIAN_CLI_DESCRIPTION "check and add to SourceMod's admins_simple.ini on a server\n${cli_description}")
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
include(CPack)
