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
