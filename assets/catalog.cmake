# The tile catalog, the terrain presets, the car list and the default
# configuration, built from the readable sources under assets/.
add_library(plyme_tile_table STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tools/tile_table.cpp)
target_include_directories(plyme_tile_table PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tools)

add_executable(catalog_tool ${CMAKE_CURRENT_SOURCE_DIR}/tools/catalog_tool.cpp)
target_link_libraries(catalog_tool PRIVATE plyme_tile_table plyme_files)

set(TILE_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/tiles/elements.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/tiles/terrains.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/tiles/palette.txt)
add_custom_command(
  OUTPUT ${PLYME_HOME}/xlation.dat
  COMMAND catalog_tool xlation ${CMAKE_CURRENT_SOURCE_DIR}/tiles/ ${PLYME_HOME}/xlation.dat
  DEPENDS catalog_tool ${TILE_SOURCES}
  COMMENT "Building the tile catalog xlation.dat")
add_custom_command(
  OUTPUT ${PLYME_HOME}/terrains.dat
  COMMAND catalog_tool terrains ${CMAKE_CURRENT_SOURCE_DIR}/terrains/presets.txt ${PLYME_HOME}/terrains.dat
  DEPENDS catalog_tool ${CMAKE_CURRENT_SOURCE_DIR}/terrains/presets.txt
  COMMENT "Building the terrain presets terrains.dat")
add_custom_command(
  OUTPUT ${PLYME_HOME}/handicap.cfg
  COMMAND catalog_tool handicap ${CMAKE_CURRENT_SOURCE_DIR}/cars.tsv ${PLYME_HOME}/handicap.cfg
  DEPENDS catalog_tool ${CMAKE_CURRENT_SOURCE_DIR}/cars.tsv
  COMMENT "Writing the car list handicap.cfg")
# The default settings land in plyme.cfg.default; plyme.cfg is made from them
# only when it is missing or untouched, so a rebuild of the tool (any change
# of the core) never takes back settings edited in this folder.
add_custom_command(
  OUTPUT ${PLYME_HOME}/plyme.cfg.default
  COMMAND catalog_tool config - ${CMAKE_CURRENT_BINARY_DIR}/plyme.cfg.generated
  COMMAND ${CMAKE_COMMAND} -DNEW=${CMAKE_CURRENT_BINARY_DIR}/plyme.cfg.generated -DHOME=${PLYME_HOME}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/install_default_configuration.cmake
  DEPENDS catalog_tool ${CMAKE_CURRENT_SOURCE_DIR}/tools/install_default_configuration.cmake
  COMMENT "Writing the default configuration plyme.cfg.default")

list(APPEND PLYME_DATA_FILES ${PLYME_HOME}/xlation.dat ${PLYME_HOME}/terrains.dat
  ${PLYME_HOME}/handicap.cfg ${PLYME_HOME}/plyme.cfg.default)
