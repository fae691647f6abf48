# A Debian package by CPack: `cpack -G DEB` in a build folder. Its library dependencies come
# from what the executable really links; the faces the design needs are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmarot)
set(CPACK_PACKAGE_VENDOR "Велмарот")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wizard that writes SourceMod's admins_simple.ini")
set(CPACK_PACKAGE_DESCRIPTION
    "Велмарот asks how many admins, and for each how the server recognises them (Steam ID, IP address, or nick and password), their immunity and their flags, and writes SourceMod's simple admin list, admins_simple.ini.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Велмарот developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-comic-neue")
set(CPACK_STRIP_FILES ON)
include(CPack)
