# How requests reach the server: the exactly-once transport of the requests
# that create something.
fairlink_test(tst_oncerequest unit ${CMAKE_CURRENT_LIST_DIR}/tst_oncerequest.cpp)
