# The game's own tables of its race set-up check (assets/game/), compiled into
# the analysis library as generated source.
add_executable(game_table_tool ${CMAKE_CURRENT_SOURCE_DIR}/tools/game_table_tool.cpp)
target_include_directories(game_table_tool PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(game_table_tool PRIVATE plyme_tile_table)

set(GAME_TABLES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/game_tables.cpp)
add_custom_command(
  OUTPUT ${GAME_TABLES_SOURCE}
  COMMAND game_table_tool ${CMAKE_CURRENT_SOURCE_DIR}/game/blocks.tsv
    ${CMAKE_CURRENT_SOURCE_DIR}/game/terrain-seams.tsv ${GAME_TABLES_SOURCE}
  DEPENDS game_table_tool ${CMAKE_CURRENT_SOURCE_DIR}/game/blocks.tsv
    ${CMAKE_CURRENT_SOURCE_DIR}/game/terrain-seams.tsv
  COMMENT "Generating the game's check tables")
add_custom_target(game_tables_source DEPENDS ${GAME_TABLES_SOURCE})
target_sources(plyme_analysis PRIVATE ${GAME_TABLES_SOURCE})
add_dependencies(plyme_analysis game_tables_source)
