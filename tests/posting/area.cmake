# Posting a round: holes played, tee selection, the quick and hole-by-hole forms.
fairlink_test(tst_holes screens ${CMAKE_CURRENT_LIST_DIR}/tst_holes.cpp)
fairlink_test(tst_quickpost screens ${CMAKE_CURRENT_LIST_DIR}/tst_quickpost.cpp)
fairlink_test(tst_hbhpost screens ${CMAKE_CURRENT_LIST_DIR}/tst_hbhpost.cpp)
fairlink_test(tst_tees screens ${CMAKE_CURRENT_LIST_DIR}/tst_tees.cpp)
# The posting forms' views, run by the app's Quick Test runner one file each.
foreach(case tst_quickpost tst_hbhpost)
  add_test(NAME ${case}_qml COMMAND $<TARGET_FILE:tst_qml> -input ${CMAKE_CURRENT_LIST_DIR}/qml/${case}.qml)
  set_tests_properties(${case}_qml PROPERTIES LABELS qml TIMEOUT 120
    ENVIRONMENT "TZ=UTC;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen")
endforeach()
fairlink_test(tst_quickhbh_e2e e2e ${CMAKE_CURRENT_LIST_DIR}/tst_quickhbh_e2e.cpp)
target_compile_definitions(tst_quickhbh_e2e PRIVATE FAIRLINK_DEVSERVER="$<TARGET_FILE:fairlink-devserver>")
add_dependencies(tst_quickhbh_e2e fairlink-devserver)
