# The application as a whole: its command line, and qmllint over every QML
# file of the app and its tests (warnings fail).
fairlink_test(tst_commandlineoptions unit ${CMAKE_CURRENT_LIST_DIR}/tst_commandlineoptions.cpp)

add_test(NAME qmllint COMMAND ${PROJECT_SOURCE_DIR}/scripts/qmllint ${PROJECT_BINARY_DIR})
set_tests_properties(qmllint PROPERTIES LABELS qml TIMEOUT 120)
