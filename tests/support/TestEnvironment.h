#pragma once
#include <QString>

namespace testsupport {

// The private folders every test program runs in, made before the QApplication starts.
struct TestEnvironment {
    static void setUp();          // fixes LANG, TZ and the XDG folders
    static void tearDown();       // removes them
    static QString root();        // the temporary folder that holds them
    static QString sourceDir();   // the project's source folder, for fixtures
};

} // namespace testsupport
