# A member's scores: the score details with its scorecard, the scoring
# history, the revision history and the scores menu.
fairlink_test(tst_scoredetails screens ${CMAKE_CURRENT_LIST_DIR}/tst_scoredetails.cpp)
fairlink_test(tst_scorehistory screens ${CMAKE_CURRENT_LIST_DIR}/tst_scorehistory.cpp)
