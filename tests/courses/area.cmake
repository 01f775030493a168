# Course search, results, details and the course handicap calculator.
fairlink_test(tst_calc screens ${CMAKE_CURRENT_LIST_DIR}/tst_calc.cpp)
fairlink_test(tst_coursedetails screens ${CMAKE_CURRENT_LIST_DIR}/tst_coursedetails.cpp)
