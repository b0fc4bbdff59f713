# One test program for each folder of tests/, all sharing the fixtures of tests/support/.

bristlow_sources(support_sources tests/support)
add_library(bristlow_test_support OBJECT ${support_sources})
target_include_directories(bristlow_test_support PUBLIC tests)
target_link_libraries(bristlow_test_support PUBLIC bristlow_workbench GTest::gmock)
target_precompile_headers(bristlow_test_support PRIVATE ${BRISTLOW_COMMON_HEADERS} <gmock/gmock.h>)
# Reads the game's window back from the screen.
find_package(X11 REQUIRED)
target_include_directories(bristlow_test_support SYSTEM PRIVATE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(bristlow_test_support PUBLIC X11::X11)

file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
    bristlow_sources(sources tests/${folder})
    if(NOT sources)
        continue()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE bristlow_test_support bristlow_workbench GTest::gmock_main)
    target_precompile_headers(${folder}_tests REUSE_FROM bristlow_test_support)
    add_test(NAME ${folder} COMMAND ${folder}_tests --gtest_brief=1)
    set_tests_properties(${folder} PROPERTIES TIMEOUT 1500)
endforeach()

# Decodes the picture that sharing wrote.
target_include_directories(services_tests SYSTEM PRIVATE ${PLATFORM_INCLUDE_DIRS})
# Asks the mixer what it is playing, and changes a window's size behind the game's back.
target_include_directories(platform_tests SYSTEM PRIVATE ${PLATFORM_INCLUDE_DIRS})

# These drive the real programs in a real window. Without -noreset the server restarts whenever its last client
# leaves, and a program that connects in that moment finds no display. There is no session bus, as on a bare machine,
# but its address is given: without one, opening a window forks to launch a bus while the game's other threads run,
# and the sanitizer's allocator, if one of them held it at that moment, stays locked in the child for ever.
set(XVFB_ENV ${CMAKE_COMMAND} -E env DBUS_SESSION_BUS_ADDRESS=unix:path=${PROJECT_BINARY_DIR}/no-session-bus)
set(XVFB_SERVER "-screen 0 1280x1024x24 -noreset")
set(XVFB_RUN ${XVFB_ENV} xvfb-run --auto-servernum "--server-args=${XVFB_SERVER}")
file(GLOB window_tests CONFIGURE_DEPENDS tests/window/*_test.sh)
foreach(script IN LISTS window_tests)
    cmake_path(GET script STEM name)
    add_test(NAME window.${name} COMMAND ${XVFB_RUN} ${script} ${PROJECT_BINARY_DIR})
    set_tests_properties(window.${name} PROPERTIES TIMEOUT 600 RUN_SERIAL ON)
endforeach()

# The installed game, and the files that describe it to the desktop.
add_test(NAME packaging.install COMMAND ${XVFB_RUN} ${PROJECT_SOURCE_DIR}/tests/packaging/install_test.sh
         ${PROJECT_BINARY_DIR})
set_tests_properties(packaging.install PROPERTIES TIMEOUT 600 RUN_SERIAL ON)

# The game's own window, read back from the screen; those under a window manager start one of their own.
set(WINDOW_TESTS WindowDrawing.*:WindowRefusals.*:ManagedWindow.*:SharingFails/*)
add_test(NAME platform.window COMMAND ${XVFB_RUN} $<TARGET_FILE:platform_tests> --gtest_brief=1 --gtest_filter=${WINDOW_TESTS})
set_tests_properties(platform.window PROPERTIES TIMEOUT 1500 RUN_SERIAL ON)
# The same where the window system shares no memory with the game, as over a network, and the pixels are sent.
add_test(NAME platform.window-unshared
         COMMAND ${XVFB_ENV} xvfb-run --auto-servernum "--server-args=${XVFB_SERVER} -extension MIT-SHM"
                 $<TARGET_FILE:platform_tests> --gtest_brief=1 --gtest_filter=${WINDOW_TESTS})
set_tests_properties(platform.window-unshared PROPERTIES TIMEOUT 1500 RUN_SERIAL ON)

# The README's pictures, made again and compared with those kept.
add_test(NAME docs.screenshots COMMAND ${PROJECT_SOURCE_DIR}/tests/docs/screenshots_test.py ${PROJECT_BINARY_DIR})

# The picture cache's first start draws in the child the game starts.
target_compile_definitions(platform_tests PRIVATE PICTURES_PROGRAM="$<TARGET_FILE:bristlow-pictures>")
