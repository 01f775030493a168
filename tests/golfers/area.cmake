# Looking up golfers: the search, the results and a golfer's card.
fairlink_test(tst_golfermain screens ${CMAKE_CURRENT_LIST_DIR}/tst_golfermain.cpp)
fairlink_test(tst_golferresults screens ${CMAKE_CURRENT_LIST_DIR}/tst_golferresults.cpp)
fairlink_test(tst_golferdetails screens ${CMAKE_CURRENT_LIST_DIR}/tst_golferdetails.cpp)
