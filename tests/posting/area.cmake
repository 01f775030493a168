# Posting a round: holes played, tee selection, the quick and hole-by-hole forms.
fairlink_test(tst_holes screens ${CMAKE_CURRENT_LIST_DIR}/tst_holes.cpp)
fairlink_test(tst_quickpost screens ${CMAKE_CURRENT_LIST_DIR}/tst_quickpost.cpp)
fairlink_test(tst_hbhpost screens ${CMAKE_CURRENT_LIST_DIR}/tst_hbhpost.cpp)
fairlink_test(tst_tees screens ${CMAKE_CURRENT_LIST_DIR}/tst_tees.cpp)
