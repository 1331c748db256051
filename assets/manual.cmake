# The user manual the help viewer shows, copied into the home directory.
add_custom_command(
  OUTPUT ${PLYME_HOME}/manual.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/manual.txt ${PLYME_HOME}/manual.txt
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/manual.txt
  COMMENT "Copying the user manual manual.txt")
list(APPEND PLYME_DATA_FILES ${PLYME_HOME}/manual.txt)
