# Helpers every directory uses, so that flags, warnings and test registration stay alike.

set(QDP_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror)

if(WIN32)
  # x87 extended precision would make the Windows build compute other values than the
  # native one wherever a floating-point product is truncated.
  set(QDP_ARCH_FLAGS -msse2 -mfpmath=sse)
  set(QDP_DEFINES WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0501 WIN32_LEAN_AND_MEAN NOMINMAX)
  set(QDP_LINK_FLAGS -static -static-libgcc -static-libstdc++)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR})
else()
  set(QDP_ARCH_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  set(QDP_DEFINES)
  set(QDP_LINK_FLAGS -fsanitize=address,undefined)
endif()

function(qdp_apply_flags target)
  target_compile_options(${target} PRIVATE ${QDP_WARNINGS} ${QDP_ARCH_FLAGS})
  target_compile_definitions(${target} PRIVATE ${QDP_DEFINES})
  target_link_options(${target} PRIVATE ${QDP_LINK_FLAGS})
endfunction()

# qdp_library(name SOURCES ... [LIBS ...]) : a static library with the project's flags.
function(qdp_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  qdp_apply_flags(${name})
  target_compile_definitions(${name} PUBLIC ${QDP_DEFINES})
  target_compile_options(${name} PUBLIC ${QDP_ARCH_FLAGS})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# qdp_executable(name SOURCES ... [LIBS ...] [GUI]) : a program; GUI ones get -mwindows.
function(qdp_executable name)
  cmake_parse_arguments(E "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${E_SOURCES})
  qdp_apply_flags(${name})
  target_link_libraries(${name} PRIVATE ${E_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(WIN32 AND E_GUI)
    target_link_options(${name} PRIVATE -mwindows)
  endif()
endfunction()

# qdp_own_wine_session(test): the test runs in a Wine session of its own (display, prefix and
# wineserver), started before it and stopped after it, instead of the run's shared one. A test
# that needs the screen's input focus for a long time so runs beside the others instead of
# holding up the whole run.
function(qdp_own_wine_session test)
  set(session wine-${test})
  add_test(NAME ${session}.start
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-session start ${CMAKE_BINARY_DIR} ${session})
  set_tests_properties(${session}.start PROPERTIES FIXTURES_SETUP ${session})
  add_test(NAME ${session}.stop
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-session stop ${CMAKE_BINARY_DIR} ${session})
  set_tests_properties(${session}.stop PROPERTIES FIXTURES_CLEANUP ${session})
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${session})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT QDP_WINE_SESSION=${session})
endfunction()

# qdp_test(name SOURCES ... [LIBS ...] [SERIAL | OWN_SESSION] [NO_GTEST_MAIN]
#          [WORKING_DIRECTORY dir] [ENVIRONMENT k=v ...] [TIMEOUT s])
# Windows tests run under Wine inside the "wine" fixture (one Xvfb display and one kept-alive
# wineserver for the whole run); SERIAL is for short tests that need the display's input
# focus, OWN_SESSION for long ones (see qdp_own_wine_session).
function(qdp_test name)
  cmake_parse_arguments(T "SERIAL;OWN_SESSION;NO_GTEST_MAIN" "WORKING_DIRECTORY;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  qdp_apply_flags(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(T_NO_GTEST_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  if(WIN32 AND T_OWN_SESSION)
    qdp_own_wine_session(${name})
  elseif(WIN32)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# Adds a directory only once it has been started, so the tree builds while it grows.
function(qdp_subdirectory dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

if(WIN32)
  add_test(NAME wine.start COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-session start ${CMAKE_BINARY_DIR})
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
  add_test(NAME wine.stop COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-session stop ${CMAKE_BINARY_DIR})
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)
endif()
