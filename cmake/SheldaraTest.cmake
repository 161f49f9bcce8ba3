# sheldara_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A test program is named after its source file: tst_<what>.cpp builds and runs as tst_<what>.
# A QtTest executable run by CTest with windows offscreen, its own system settings folder and its own
# runtime folder, so that single-instance locks of tests never meet each other or a running program.
function(sheldara_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT name MATCHES "^tst_" OR NOT "${name}.cpp" IN_LIST T_SOURCES)
    message(FATAL_ERROR "Test ${name}: a test program is named tst_<what> after its source file tst_<what>.cpp")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  sheldara_isolate_test(${name} ${CMAKE_BINARY_DIR}/tests "")
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# sheldara_isolate_test(<test> <folder> <more environment>)
# Runs the test with windows offscreen, its own system settings folder and runtime folder under <folder>, and the
# environment's extra NAME=value entries (a list). In the sanitizer build the leak check skips the leaks listed in
# tests/support/leak_check_exceptions.txt, in the test and in every program it starts.
function(sheldara_isolate_test name folder more_environment)
  set(runtime_dir ${folder}/runtime-${name})
  file(MAKE_DIRECTORY ${runtime_dir})
  file(CHMOD ${runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(environment QT_QPA_PLATFORM=offscreen SHELDARA_SYSTEM_DIR=${folder}/system-${name}
    SHELDARA_PROGRAM_DIR=${SHELDARA_PROGRAM_DIR} XDG_RUNTIME_DIR=${runtime_dir} ${more_environment})
  if(SHELDARA_SANITIZE)
    list(APPEND environment LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leak_check_exceptions.txt)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
