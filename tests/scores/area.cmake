# A member's scores: the score details with its scorecard, the scoring
# history, the revision history and the scores menu.
fairlink_test(tst_scoredetails screens ${CMAKE_CURRENT_LIST_DIR}/tst_scoredetails.cpp)
fairlink_test(tst_scorehistory screens ${CMAKE_CURRENT_LIST_DIR}/tst_scorehistory.cpp)
fairlink_test(tst_e2e_scores e2e ${CMAKE_CURRENT_LIST_DIR}/tst_e2e_scores.cpp)
target_compile_definitions(tst_e2e_scores PRIVATE FAIRLINK_DEVSERVER="$<TARGET_FILE:fairlink-devserver>")
add_dependencies(tst_e2e_scores fairlink-devserver)
