#pragma once
// Drawing with fonts needs a GUI application; an offscreen one touches no display. Made once, on
// the first call, with the interface fonts registered.
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

namespace bench {

inline void ensureOffscreenApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QGuiApplication(argc, argv);
        Fonts::registerAll();
        return created;
    }();
    benchmark::DoNotOptimize(app);
}

// Widgets on two offscreen screens side by side, the first at device pixel ratio 1, the second at
// 2 (Qt's own scaling of each screen, as X11 gets it); `screen(ratio)` is the one of that ratio.
inline void ensureOffscreenWidgets()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static const QApplication* app = [] {
        const QString config = QDir::temp().filePath(QStringLiteral("vantel-bench-screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [
                {"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96},
                {"name": "two", "x": 1600, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
        qputenv("QT_SCREEN_SCALE_FACTORS", "one=1;two=2");
        auto* created = new QApplication(argc, argv);
        Fonts::registerAll();
        return created;
    }();
    benchmark::DoNotOptimize(app);
}

inline QScreen* screen(qreal ratio)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.value(ratio > 1 ? 1 : 0, QGuiApplication::primaryScreen());
}

} // namespace bench
