# The browser build: the same program compiled by emscripten, drawn on a canvas.
# The data files, the generated built-in font and the generated tables of the
# game's check come from a desktop release build (its tools run natively),
# given as PLYME_DESKTOP_BUILD.  The finished
# page lands in PLYME_WEB_OUTPUT: the page, its script, the program's wasm and
# the preloaded data.
set(PLYME_DESKTOP_BUILD "" CACHE PATH "Desktop release build holding home/ and the generated font source")
set(PLYME_WEB_OUTPUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the finished page goes")
if(NOT EXISTS ${PLYME_DESKTOP_BUILD}/home/xlation.dat)
  message(FATAL_ERROR "PLYME_DESKTOP_BUILD must be a built desktop release build (make release)")
endif()

set(PLYME_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(PLYME_DESKTOP_HOME ${PLYME_DESKTOP_BUILD}/home)

target_sources(plyme_platform PRIVATE ${PLYME_DESKTOP_BUILD}/assets/builtin_font_glyphs.cpp)
target_sources(plyme_analysis PRIVATE ${PLYME_DESKTOP_BUILD}/assets/game_tables.cpp)

# The data files the desktop build ships go into the preloaded package, the
# default settings as the page's plyme.cfg; nothing else of the desktop home
# does (the settings, the clipboard and the track-shots of someone who ran
# the program there are theirs, not the page's).
file(STRINGS ${PLYME_DESKTOP_BUILD}/shipped-data-files.txt PLYME_WEB_DATA_FILES)
set(PRELOAD_ARGUMENTS "")
set(PRELOAD_DEPENDS "")
foreach(name ${PLYME_WEB_DATA_FILES})
  string(REGEX REPLACE "\\.default$" "" packed ${name})
  list(APPEND PRELOAD_ARGUMENTS "SHELL:--preload-file ${PLYME_DESKTOP_HOME}/${name}@/plyme-data/${packed}")
  list(APPEND PRELOAD_DEPENDS ${PLYME_DESKTOP_HOME}/${name})
endforeach()

add_executable(plyme ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(plyme PRIVATE plyme_app)
set_target_properties(plyme PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${PLYME_WEB_OUTPUT}
  SUFFIX ".js"
  LINK_DEPENDS "${PLYME_WEB_DIR}/storage.js;${PLYME_WEB_DIR}/canvas.js;${PRELOAD_DEPENDS}")
# The modal loops of the program wait inside deep call stacks; ASYNCIFY lets
# such a wait hand the thread back to the browser and resume where it was.
target_link_options(plyme PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS
  "SHELL:--pre-js ${PLYME_WEB_DIR}/storage.js" "SHELL:--pre-js ${PLYME_WEB_DIR}/canvas.js"
  ${PRELOAD_ARGUMENTS})

# The page around the program, with the version filled in.
execute_process(COMMAND ${PLYME_DESKTOP_HOME}/plyme --version OUTPUT_VARIABLE PLYME_VERSION_LINE
  OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^[^ ]+ " "" PLYME_VERSION "${PLYME_VERSION_LINE}")
configure_file(${PLYME_WEB_DIR}/index.html ${PLYME_WEB_OUTPUT}/index.html @ONLY)
configure_file(${PLYME_WEB_DIR}/page.js ${PLYME_WEB_OUTPUT}/page.js COPYONLY)
configure_file(${PLYME_WEB_DIR}/offline.js ${PLYME_WEB_OUTPUT}/offline.js @ONLY)
# The page's icon is the program's.
configure_file(${PLYME_DESKTOP_HOME}/plyme.png ${PLYME_WEB_OUTPUT}/favicon.png COPYONLY)
