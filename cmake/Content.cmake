# Builds assets/, the folder beside the programs that holds everything the game reads, and the generated headers.

set(ORVANTA_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ORVANTA_ASSETS})
configure_file(${ORVANTA_FONT} ${ORVANTA_ASSETS}/font.ttf COPYONLY)
configure_file(content/settings.toml ${ORVANTA_ASSETS}/settings.toml COPYONLY)

# The first python3 on the path is not always the one that has the distribution's modules.
function(orvanta_check_python result python)
  execute_process(COMMAND ${python} -c "import numpy, PIL, tomllib" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(ORVANTA_CONTENT_PYTHON python3 HINTS /usr/bin VALIDATOR orvanta_check_python REQUIRED
             DOC "Python 3.11 or later, with Pillow and NumPy")
find_program(ORVANTA_OGGENC oggenc REQUIRED)
set(compiler ${ORVANTA_CONTENT_PYTHON} -m tools.content)

# Ninja must know the headers as outputs, to recompile their users in the same run. A new schema may bring a new one.
set(generated ${PROJECT_BINARY_DIR}/include/generated)
file(GLOB schemas CONFIGURE_DEPENDS tools/content/schemas/*.py)
execute_process(COMMAND ${compiler} header-names WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE headers
                COMMAND_ERROR_IS_FATAL ANY)
list(TRANSFORM headers REPLACE ".+" "${generated}/\\0.h")

# These always run; the compiler itself sees at once when there is nothing to do. Code waits only for the headers.
# Everything is drawn and composed now, so a labelled box, a silent sound or an empty table fails the build.
add_custom_target(content-headers COMMAND ${compiler} build --headers ${generated} BYPRODUCTS ${headers}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Generating constants")
add_custom_target(content ALL COMMAND ${compiler} build --assets ${ORVANTA_ASSETS} --finished
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Compiling content")
add_custom_target(content-literals ALL COMMAND ${compiler} build --literals
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Looking for untranslated texts")
add_dependencies(content content-headers)

if(BUILD_TESTING)
  add_test(NAME ContentCompiler COMMAND ${ORVANTA_CONTENT_PYTHON} -m unittest discover -s tests/content
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
