# velquin_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [TIMEOUT seconds])
# Builds one GoogleTest executable and registers its cases with CTest; every test
# runs on the offscreen platform with its own temporary HOME and XDG folders, and with
# Qt's runtime folder in the build tree. CTest stops a case that runs longer than its
# time-out (300 seconds unless given).
include(GoogleTest)
function(velquin_test)
  cmake_parse_arguments(VT "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT VT_TIMEOUT)
    set(VT_TIMEOUT 300)
  endif()
  add_executable(${VT_NAME} ${VT_SOURCES})
  target_link_libraries(${VT_NAME} PRIVATE ${VT_LIBS} velquin_testsupport velquin_testmain velquin_testruntime
                        GTest::gmock GTest::gtest)
  gtest_discover_tests(${VT_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "VELQUIN_TEST_SOURCE_DIR=set:${CMAKE_SOURCE_DIR}"
               TIMEOUT ${VT_TIMEOUT})
endfunction()

# velquin_test_at_fixed_dates(NAME name FILTER "Suite.*:Other.*")
# Runs the cases of a test executable that read the clock once more under each of a few
# fixed moments, so that no day can fail the suite: one for each day of the week (its name
# differs in every language, in Arabic too), the end of a leap day, and the two nights the
# clocks change (in Sydney: the hour from 3:00 back to 2:00 that comes twice, and the hour
# from 2:00 to 3:00 that never comes); the leap day is a Thursday, the two nights Sundays.
# Each run starts at that moment, local time (libfaketime, which also fakes the programs the
# cases start), and its clock runs on from there; the steady clock of timers is left as it is. One test a moment, "<name>/At<moment>",
# runs the filtered cases in one process, one moment after another.
find_file(VELQUIN_FAKETIME_LIBRARY libfaketime.so.1
          PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/faketime /usr/lib/faketime NO_DEFAULT_PATH)
# Files keep their real times (NO_FAKE_STAT): the library takes a lock shared by a run's
# processes around each look at a file it fakes, and a program a case kills in that moment
# would leave it taken, holding every later look of the run for ever.
# The moments lie before any day the suite runs on: a file the case writes then bears a
# time after the case's clock, never one that looks old (the kernel stamps files with the
# real time).
set(VELQUIN_FIXED_DATES
    "Monday|2026-01-05 08:59:30|Australia/Sydney"
    "Tuesday|2026-01-06 12:00:00|Australia/Sydney"
    "Wednesday|2026-01-07 18:30:00|Australia/Sydney"
    "Friday|2026-01-09 23:59:30|Australia/Sydney"
    "Saturday|2026-01-10 00:00:05|Australia/Sydney"
    "LeapDaysEnd|2024-02-29 23:59:30|Australia/Sydney"
    "ClocksGoBack|2026-04-05 02:59:30|Australia/Sydney"
    "ClocksGoForward|2026-10-04 01:59:30|Australia/Sydney")
function(velquin_test_at_fixed_dates)
  cmake_parse_arguments(VD "" "NAME;FILTER" "" ${ARGN})
  if(NOT VELQUIN_FAKETIME_LIBRARY)
    message(STATUS "libfaketime is not installed: ${VD_NAME} is not run at fixed dates "
                   "(Debian's libfaketime; scripts/install-deps.sh installs it)")
    return()
  endif()
  foreach(moment IN LISTS VELQUIN_FIXED_DATES)
    string(REPLACE "|" ";" parts "${moment}")
    list(GET parts 0 label)
    list(GET parts 1 when)
    list(GET parts 2 zone)
    add_test(NAME ${VD_NAME}/At${label} COMMAND ${VD_NAME} --gtest_filter=${VD_FILTER})
    set_tests_properties(${VD_NAME}/At${label} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELQUIN_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};LD_PRELOAD=${VELQUIN_FAKETIME_LIBRARY};FAKETIME=@${when};TZ=${zone};FAKETIME_DONT_FAKE_MONOTONIC=1;NO_FAKE_STAT=1"
      SKIP_REGULAR_EXPRESSION "^\\[  PASSED  \\] 0 tests"
      LABELS fixed_date TIMEOUT 600 RESOURCE_LOCK ${VD_NAME}_at_fixed_dates)
  endforeach()
endfunction()

# velquin_library(NAME name SOURCES ... INCLUDES ... LIBS ...)
# A static library of a layer; while a layer has no sources yet it is an interface
# library, so the rest of the tree still configures.
function(velquin_library)
  cmake_parse_arguments(VL "" "NAME" "SOURCES;INCLUDES;LIBS" ${ARGN})
  if(VL_SOURCES)
    add_library(${VL_NAME} STATIC ${VL_SOURCES})
    target_include_directories(${VL_NAME} PUBLIC ${VL_INCLUDES})
    target_link_libraries(${VL_NAME} PUBLIC ${VL_LIBS})
  else()
    add_library(${VL_NAME} INTERFACE)
    target_include_directories(${VL_NAME} INTERFACE ${VL_INCLUDES})
    target_link_libraries(${VL_NAME} INTERFACE ${VL_LIBS})
  endif()
endfunction()

# The benchmarks' delayed folder (bench/cycle/delayed_folder.c, a FUSE program on libfuse3):
# the tests of a home or a class share that answers late, or stops answering, mount it
# through DelayedHome. VELQUIN_DELAYED_FOLDER_BUILT: it is built (the benchmarks are, and
# libfuse3 is there).
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(VELQUIN_FUSE3 QUIET IMPORTED_TARGET fuse3)
endif()
if(VELQUIN_BUILD_BENCH AND VELQUIN_FUSE3_FOUND)
  set(VELQUIN_DELAYED_FOLDER_BUILT ON)
else()
  set(VELQUIN_DELAYED_FOLDER_BUILT OFF)
endif()

# velquin_uses_delayed_folder(target)
# Builds DelayedHome into the target and, where the delayed folder is built, names it to the
# target (VELQUIN_DELAYED_FOLDER) and builds it first; without it DelayedHome says why.
function(velquin_uses_delayed_folder target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/bench/cycle/DelayedHome.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/bench/cycle)
  if(VELQUIN_DELAYED_FOLDER_BUILT)
    target_compile_definitions(${target} PRIVATE
      VELQUIN_DELAYED_FOLDER="$<TARGET_FILE:velquin-delayed-folder>")
    add_dependencies(${target} velquin-delayed-folder)
  endif()
endfunction()
