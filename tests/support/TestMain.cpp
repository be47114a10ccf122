#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::TestEnvironment::setUp();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantel"));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    testsupport::TestEnvironment::tearDown();
    return result;
}
