# What a screen reader (or any program on the accessibility bus) gets from the
# app's screens.
fairlink_test(tst_accessibility qml ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility.cpp)
