# The two fonts: latin1p.fnt in the home directory, and the built-in code page
# 437 font compiled into the platform library.  Both come from unifont at build time.
set(PLYME_UNIFONT_HEX /usr/share/unifont/unifont.hex CACHE FILEPATH "unifont's hex glyph file")

add_executable(font_tool ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_tool.cpp)
target_include_directories(font_tool PRIVATE ${CMAKE_SOURCE_DIR}/src)

set(BUILTIN_FONT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/builtin_font_glyphs.cpp)
add_custom_command(
  OUTPUT ${PLYME_HOME}/latin1p.fnt ${BUILTIN_FONT_SOURCE}
  COMMAND font_tool ${PLYME_UNIFONT_HEX} ${PLYME_HOME}/latin1p.fnt ${BUILTIN_FONT_SOURCE}
  DEPENDS font_tool ${PLYME_UNIFONT_HEX}
  COMMENT "Converting unifont into latin1p.fnt and the built-in font")
add_custom_target(builtin_font_source DEPENDS ${BUILTIN_FONT_SOURCE})
target_sources(plyme_platform PRIVATE ${BUILTIN_FONT_SOURCE})
add_dependencies(plyme_platform builtin_font_source)

add_custom_command(
  OUTPUT ${PLYME_HOME}/LICENSE-unifont.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/fonts/LICENSE-unifont.txt ${PLYME_HOME}/LICENSE-unifont.txt
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/LICENSE-unifont.txt)

list(APPEND PLYME_DATA_FILES ${PLYME_HOME}/latin1p.fnt ${PLYME_HOME}/LICENSE-unifont.txt)
