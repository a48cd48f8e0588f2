// Resource ids of the frame test's own resources.
#pragma once

#define IDR_TESTFRAME 200
#define ID_TEST_PROMPTED 40100
