# What a screen reader (or any program on the accessibility bus) gets from the
# app's screens.
fairlink_test(tst_accessibility qml ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility.cpp)
# It switches the platform's accessibility on, as a running screen reader does.
target_link_libraries(tst_accessibility PRIVATE Qt6::GuiPrivate)
