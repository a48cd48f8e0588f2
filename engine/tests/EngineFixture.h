// A test fixture whose searches run on the repeatable clock and generator and report to the
// stand-in host.
#pragma once

#include "engine/tests/SearchTestHost.h"
#include "engine/tests/TestPositions.h"

#include <gtest/gtest.h>

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::Install();
        SearchTestHost::Install();
    }
    void TearDown() override {
        SearchTestHost::Uninstall();
        FakePlatform::Uninstall();
    }
};
