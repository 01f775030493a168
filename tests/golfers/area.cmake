# Looking up golfers: the search, the results and a golfer's card.
fairlink_test(tst_golfermain screens ${CMAKE_CURRENT_LIST_DIR}/tst_golfermain.cpp)
