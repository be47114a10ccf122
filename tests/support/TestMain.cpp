#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::TestEnvironment::setUp();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantel"));
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // CTest counts a run of nothing but skipped cases as skipped (the SKIP_RETURN_CODE of each entry).
    const auto* unit = ::testing::UnitTest::GetInstance();
    if (result == 0 && unit->skipped_test_count() > 0 && unit->successful_test_count() == 0)
        result = 77;
    testsupport::TestEnvironment::tearDown();
    return result;
}
