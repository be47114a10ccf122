#pragma once
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// Skips the test when something it needs is missing from this machine; in CI, where the setup script
// installs everything, the same gap fails the test instead of hiding it.
#define VANTEL_REQUIRE(condition, what)                                   \
    do {                                                                  \
        if (!(condition)) {                                               \
            if (testsupport::inCi())                                      \
                FAIL() << what << " (required in CI)";                    \
            GTEST_SKIP() << what;                                         \
        }                                                                 \
    } while (false)

// For what no setup script can give a machine (a camera, a battery, /dev/uinput, the right to mount):
// the test runs where the machine has it and skips everywhere else, CI included.
#define VANTEL_WHERE_PRESENT(condition, what)                             \
    do {                                                                  \
        if (!(condition))                                                 \
            GTEST_SKIP() << what;                                         \
    } while (false)
