// A callback bound to its asker: heard while the asker lives, with what it is handed; nothing
// once the asker is gone, however often it is called after, or what is to be done without it.
#include "platform/Bound.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Bound, RunsWhileItsContextLivesAndIsDroppedOnceItIsGone)
{
    auto context = std::make_unique<QObject>();
    QStringList heard;
    const auto told = platform::bound<const QString&, int>(context.get(), [&heard](const QString& what, int times) {
        heard.append(what.repeated(times));
    });
    told(QStringLiteral("a"), 2);
    EXPECT_EQ(heard, QStringList{QStringLiteral("aa")});

    // A copy held by whoever answers later is dropped along with the original.
    const auto later = told;
    context.reset();
    told(QStringLiteral("b"), 1);
    later(QStringLiteral("c"), 1);
    EXPECT_EQ(heard, QStringList{QStringLiteral("aa")});
}

TEST(Bound, WhatMustEndEitherWayRunsItsOtherStepOnceTheContextIsGone)
{
    auto context = std::make_unique<QObject>();
    QStringList heard;
    const auto landed = platform::bound<QString>(
        context.get(), [&heard](QString what) { heard.append(QStringLiteral("shown ") + what); },
        [&heard](QString what) { heard.append(QStringLiteral("settled ") + what); });
    landed(QStringLiteral("a"));
    context.reset();
    landed(QStringLiteral("b"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("shown a"), QStringLiteral("settled b")}));
}
