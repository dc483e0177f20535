# `make package`: a Debian package of the installed game, built by CPack from the install rules, into /usr.

# The shipped font's licence goes with it.
find_file(ORVANTA_FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-vlgothic NO_DEFAULT_PATH REQUIRED
          DOC "The licence of the font that the game ships")
file(READ ${ORVANTA_FONT_COPYRIGHT} ORVANTA_FONT_LICENCE)
configure_file(cmake/package/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)

# Installing needs the game, not every test program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "island-building and creature-collecting game in small pixel art")
set(CPACK_PACKAGE_DESCRIPTION "\
Place buildings, roads and rails on an isometric island; residents and guests
move in, work and shop, and the island earns money month by month. With a party
of befriended creatures, set out on expeditions, meet events and caskets, fight
turn-based battles and bring new creatures home. Research, a shop, a lottery,
trophies and a monster book round it off. Play with the mouse or the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvanta developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries it links come from dpkg-shlibdeps; these it opens at run time: Mesa's drawing, libcurl for the web
# requests, SDL_mixer for the sound, and the opener of links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri, libcurl4, libsdl2-mixer-2.0-0, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
