# The element table, installed as it is: the 3D view reads what each piece is
# (kind, surface, hand, orientation) from it.
add_custom_command(
  OUTPUT ${PLYME_HOME}/elements.tsv
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/tiles/elements.tsv ${PLYME_HOME}/elements.tsv
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tiles/elements.tsv
  COMMENT "Copying the element table elements.tsv")
list(APPEND PLYME_DATA_FILES ${PLYME_HOME}/elements.tsv)
