# Course search, results, details and the course handicap calculator.
fairlink_test(tst_calc screens ${CMAKE_CURRENT_LIST_DIR}/tst_calc.cpp)
fairlink_test(tst_coursedetails screens ${CMAKE_CURRENT_LIST_DIR}/tst_coursedetails.cpp)
fairlink_test(tst_coursedetails_e2e e2e ${CMAKE_CURRENT_LIST_DIR}/tst_coursedetails_e2e.cpp)
target_compile_definitions(tst_coursedetails_e2e PRIVATE FAIRLINK_DEVSERVER="$<TARGET_FILE:fairlink-devserver>")
add_dependencies(tst_coursedetails_e2e fairlink-devserver)
fairlink_test(tst_position unit ${CMAKE_CURRENT_LIST_DIR}/tst_position.cpp)
fairlink_test(tst_coursesearch screens ${CMAKE_CURRENT_LIST_DIR}/tst_coursesearch.cpp)
