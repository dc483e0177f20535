# Fails when an include points against the layers: game -> framework -> framework/core -> platform.

function(forbid folder pattern)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} found REGEX "^#include [<\"](${pattern})")
    if(found)
      message(SEND_ERROR "${file}: ${folder} may not have ${found}")
    endif()
  endforeach()
endfunction()

set(system "SDL|GLES|EGL|GL/|curl|ft2build")
forbid(src/platform "framework/|game/|generated/")
forbid(src/framework "game/|generated/|${system}")
forbid(src/framework/core "framework/(android|draw|host|lang|render|server)/")
forbid(src/game "${system}")
