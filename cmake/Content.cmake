# Builds assets/, the folder beside the programs that holds everything the game reads.

set(ORVANTA_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ORVANTA_ASSETS})
configure_file(${ORVANTA_FONT} ${ORVANTA_ASSETS}/font.ttf COPYONLY)
if(EXISTS ${PROJECT_SOURCE_DIR}/content/settings.toml)
  configure_file(content/settings.toml ${ORVANTA_ASSETS}/settings.toml COPYONLY)
endif()

add_custom_target(content-headers)
add_custom_target(content)
