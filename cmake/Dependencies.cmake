# The system's libraries. packages.txt names the Debian packages that hold them.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 glesv2 egl tomlplusplus)
# Only SDL_mixer's header, which lies beside SDL's: the sound loads the library itself when it first needs it.
pkg_check_modules(MIXER REQUIRED SDL2_mixer)
# Only libcurl's headers: the web requests load the library itself when the first is made.
pkg_check_modules(CURL REQUIRED libcurl)
# The feature macros among these flags are g++'s defaults anyway, and would bar the precompiled header.
get_target_property(platform_options PkgConfig::PLATFORM INTERFACE_COMPILE_OPTIONS)
list(FILTER platform_options EXCLUDE REGEX "^-D_(DEFAULT|XOPEN)_SOURCE")
set_target_properties(PkgConfig::PLATFORM PROPERTIES INTERFACE_COMPILE_OPTIONS "${platform_options}")

find_file(ORVANTA_FONT VL-PGothic-Regular.ttf REQUIRED DOC "The font that the game draws its texts with"
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/vlgothic vlgothic vl-gothic TTF)
