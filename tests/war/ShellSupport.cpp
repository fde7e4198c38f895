// The shell test harness, shared with the application's tests.
#include "tests/app/ShellTestSupport.cpp"
