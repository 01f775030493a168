# What a screen reader (or any program on the accessibility bus) gets from the
# app's screens.
# The French texts come from the development server's own table.
fairlink_test(tst_accessibility qml ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility.cpp
  ${PROJECT_SOURCE_DIR}/devserver/ResourceStrings.cpp ${PROJECT_SOURCE_DIR}/devserver/Values.cpp)
target_include_directories(tst_accessibility PRIVATE ${PROJECT_SOURCE_DIR}/devserver)
