# The sprite sheet biggfx.tga, drawn by code from the element table and the
# built tile catalog.  `make sheet` also writes the review pictures.
file(GLOB SHEET_TOOL_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tools/sheet/*.cpp)
add_executable(sheet_tool ${SHEET_TOOL_SOURCES})
target_include_directories(sheet_tool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools/sheet)
target_link_libraries(sheet_tool PRIVATE plyme_tile_table plyme_render PkgConfig::CAIRO)

set(SHEET_INPUTS ${CMAKE_CURRENT_SOURCE_DIR}/tiles/elements.tsv ${PLYME_HOME}/xlation.dat)
add_custom_command(
  OUTPUT ${PLYME_HOME}/biggfx.tga
  COMMAND sheet_tool ${SHEET_INPUTS} ${PLYME_HOME}/biggfx.tga
  DEPENDS sheet_tool ${SHEET_INPUTS}
  COMMENT "Drawing the sprite sheet biggfx.tga")
list(APPEND PLYME_DATA_FILES ${PLYME_HOME}/biggfx.tga)

# The program's icon and a desktop entry that starts the built program with it.
add_custom_command(
  OUTPUT ${PLYME_HOME}/plyme.png
  COMMAND sheet_tool --icon 64 ${PLYME_HOME}/plyme.png
  DEPENDS sheet_tool
  COMMENT "Drawing the program icon plyme.png")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/plyme.desktop.in ${PLYME_HOME}/plyme.desktop @ONLY)
list(APPEND PLYME_DATA_FILES ${PLYME_HOME}/plyme.png)

add_executable(sheet_screenshot ${CMAKE_CURRENT_SOURCE_DIR}/tools/review/sheet_screenshot.cpp)
target_link_libraries(sheet_screenshot PRIVATE plyme_ui plyme_files)

set(SHEET_REVIEW ${CMAKE_BINARY_DIR}/sheet)
file(GLOB REVIEW_TRACKS ${PLYME_SHARED_DIR}/tracks/*.TRK)
add_custom_target(sheet_review
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SHEET_REVIEW}
  COMMAND sheet_tool ${SHEET_INPUTS} ${SHEET_REVIEW}/biggfx.tga ${SHEET_REVIEW}/contact_sheet.png ${SHEET_REVIEW}/palette_pages.png
  COMMAND sheet_screenshot ${PLYME_HOME}/ ${SHEET_REVIEW}/ ${REVIEW_TRACKS}
  DEPENDS sheet_tool sheet_screenshot ${SHEET_INPUTS}
  COMMENT "Writing the contact sheet and the palette pages to ${SHEET_REVIEW}")
add_dependencies(sheet_review plyme_data)

# The real editor, headless, on every palette page with a real track loaded.
# It starts on page 1, where F1 would open the help, so page 1 comes last.
set(EDITOR_SHOTS ${SHEET_REVIEW}/editor)
set(EDITOR_PAGES f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 f1)
set(EDITOR_SHOT_SCRIPT "wait 1\nkey enter\n")
foreach(page ${EDITOR_PAGES})
  string(APPEND EDITOR_SHOT_SCRIPT "key ${page}\nwait 0.2\nshot ${EDITOR_SHOTS}/page_${page}.png\n")
endforeach()
string(APPEND EDITOR_SHOT_SCRIPT "key alt-f4\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/editor_pages.script "${EDITOR_SHOT_SCRIPT}")
set(EDITOR_SHOT_TRACK "")
if(EXISTS ${PLYME_SHARED_DIR}/tracks/ZCT070.TRK)
  set(EDITOR_SHOT_TRACK ${PLYME_SHARED_DIR}/tracks/ZCT070.TRK)
endif()
find_program(IMAGEMAGICK_CONVERT convert)
set(EDITOR_DOUBLE_COMMAND "")
if(IMAGEMAGICK_CONVERT)
  foreach(page ${EDITOR_PAGES})
    list(APPEND EDITOR_DOUBLE_COMMAND
      COMMAND ${IMAGEMAGICK_CONVERT} ${EDITOR_SHOTS}/page_${page}.png -scale 200% ${EDITOR_SHOTS}/page_${page}_2x.png)
  endforeach()
endif()
add_custom_target(editor_review
  COMMAND ${CMAKE_COMMAND} -E make_directory ${EDITOR_SHOTS}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PLYME_HOME} ${EDITOR_SHOTS}/home
  COMMAND ${CMAKE_COMMAND} -E chdir ${EDITOR_SHOTS}/home ./plyme --headless --script
          ${CMAKE_CURRENT_BINARY_DIR}/editor_pages.script ${EDITOR_SHOT_TRACK}
  ${EDITOR_DOUBLE_COMMAND}
  COMMENT "Screenshots of the headless editor in ${EDITOR_SHOTS}")
add_dependencies(editor_review plyme plyme_data)
add_dependencies(sheet_review editor_review)
