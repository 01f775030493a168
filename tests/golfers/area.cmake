# Looking up golfers: the search, the results and a golfer's card.
fairlink_test(tst_golfermain screens ${CMAKE_CURRENT_LIST_DIR}/tst_golfermain.cpp)
fairlink_test(tst_golferresults screens ${CMAKE_CURRENT_LIST_DIR}/tst_golferresults.cpp)
fairlink_test(tst_golferdetails screens ${CMAKE_CURRENT_LIST_DIR}/tst_golferdetails.cpp)
fairlink_test(tst_golfers_e2e e2e ${CMAKE_CURRENT_LIST_DIR}/tst_golfers_e2e.cpp)
add_dependencies(tst_golfers_e2e fairlink-devserver)
# The golfer views, run by the app's Quick Test runner.
add_test(NAME tst_golfers_qml COMMAND $<TARGET_FILE:tst_qml> -input ${CMAKE_CURRENT_LIST_DIR}/qml/tst_golfers.qml)
set_tests_properties(tst_golfers_qml PROPERTIES LABELS qml TIMEOUT 120
  ENVIRONMENT "TZ=UTC;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen")
