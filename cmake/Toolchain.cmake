# Compiler and linker settings that all targets share.

set(ORVANTA_SANITIZE "" CACHE STRING "The value of -fsanitize, or empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Wrapping integers and unfused floats make a seeded game come out the same on every machine.
add_compile_options(-Wall -Wextra -Werror -fwrapv -ffp-contract=off -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 sees overlapping copies in every inlined std::string concatenation.
  add_compile_options(-Wno-restrict)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/include)

if(ORVANTA_SANITIZE)
  add_compile_options(-fsanitize=${ORVANTA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ORVANTA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Each function in a section of its own, so that the game's link can leave out what nothing calls and lay out what runs
# together (`orvanta_lay_out_code`).
string(APPEND CMAKE_CXX_FLAGS " -ffunction-sections")
find_program(LLD ld.lld)

# Links `name` with the functions that run up to the late island first, in the order of cmake/code-order.txt, and the
# code that runs once at start or rarely apart from them. The kernel maps a program's code some 64 KiB at a time around
# each page touched, and the game's functions lay in the order of their files, so almost all of its 3.6 MiB of code was
# resident though less than half of it ever ran. Only lld takes an order of functions; with mold the code that runs
# once or rarely is still kept apart.
function(orvanta_lay_out_code name)
  target_link_options(${name} PRIVATE LINKER:--gc-sections LINKER:-z,keep-text-section-prefix)
  if(LLD)
    set(order ${PROJECT_SOURCE_DIR}/cmake/code-order.txt)
    target_link_options(${name} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
                        LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
endfunction()

# Most of a small source's compile time is the standard library's headers, so those are precompiled once.
add_library(orvanta_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_precompile_headers(orvanta_pch PRIVATE <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory>
                          <mutex> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>)

function(orvanta_target name)
  target_precompile_headers(${name} REUSE_FROM orvanta_pch)
endfunction()
