# The building blocks every screen shares: result lists, repeated controls and
# the records screens hand each other, the screen names and the label lookup.
fairlink_test(tst_resultlist unit ${CMAKE_CURRENT_LIST_DIR}/tst_resultlist.cpp)
fairlink_test(tst_repeatedcontrols unit ${CMAKE_CURRENT_LIST_DIR}/tst_repeatedcontrols.cpp)
fairlink_test(tst_records unit ${CMAKE_CURRENT_LIST_DIR}/tst_records.cpp)
fairlink_test(tst_names unit ${CMAKE_CURRENT_LIST_DIR}/tst_names.cpp)
