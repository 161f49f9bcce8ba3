# sheldara_add_program(<name> <sources...>)
# One of the system's programs: built into the program folder (build/bin) and installed into the installed program
# folder, <prefix>/${SHELDARA_INSTALL_PROGRAM_DIR}, beside the help topics, where it finds them.
function(sheldara_add_program name)
  add_executable(${name} ${ARGN})
  install(TARGETS ${name} RUNTIME DESTINATION ${SHELDARA_INSTALL_PROGRAM_DIR})
endfunction()
