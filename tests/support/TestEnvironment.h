#pragma once
#include <QString>

namespace testsupport {

// The private folders every test program runs in, made before the QApplication starts.
struct TestEnvironment {
    static void setUp();          // fixes LANG, TZ and the XDG folders
    static void tearDown();       // removes them
    static QString root();        // the temporary folder that holds them
    static QString sourceDir();   // the project's source folder, for fixtures
    // Where offscreen renders go, to look at by eye: $VANTEL_GALLERY_DIR, else "gallery" in root();
    // made if missing.
    static QString galleryFolder();
};

} // namespace testsupport
