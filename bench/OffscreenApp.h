#pragma once
// Drawing with fonts needs a GUI application; an offscreen one touches no display. Made once, on
// the first call, with the interface fonts registered.
#include "ui/Fonts.h"

#include <QGuiApplication>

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

} // namespace bench
