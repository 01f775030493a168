# Robustness: every answer handler against broken answers. The table runs in
# two halves side by side, so neither program takes long.
fairlink_test(tst_malformed unit ${CMAKE_CURRENT_LIST_DIR}/tst_malformed.cpp)
set_property(TEST tst_malformed APPEND PROPERTY ENVIRONMENT "FAIRLINK_MALFORMED_HALF=1")
add_test(NAME tst_malformed_2 COMMAND tst_malformed)
set_tests_properties(tst_malformed_2 PROPERTIES LABELS unit TIMEOUT 120
  ENVIRONMENT "TZ=UTC;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;FAIRLINK_SOURCE_DIR=${PROJECT_SOURCE_DIR};FAIRLINK_MALFORMED_HALF=2")

# The app killed at many moments of an operation; the subject is a small app
# of its own that runs one operation and ends.
qt_add_executable(killsubject ${CMAKE_CURRENT_LIST_DIR}/killsubject.cpp)
target_link_libraries(killsubject PRIVATE fairlinkapp fairlinkappplugin)
fairlink_test(tst_kill e2e ${CMAKE_CURRENT_LIST_DIR}/tst_kill.cpp)
target_compile_definitions(tst_kill PRIVATE FAIRLINK_DEVSERVER="$<TARGET_FILE:fairlink-devserver>"
  FAIRLINK_KILLSUBJECT="$<TARGET_FILE:killsubject>")
add_dependencies(tst_kill fairlink-devserver killsubject)
