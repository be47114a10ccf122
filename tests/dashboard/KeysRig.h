#pragma once
#include "activity/KeyNames.h"
#include "platform/fake/FakeKeyLayout.h"
#include "text/Phrase.h"
#include "text/Translations.h"

#include <QHash>

// Key names under a small US layout, with a German interface table of a few phrases that the
// keys tab's tests switch to.
struct KeysRig {
    platform::fake::FakeKeyLayout layout;
    QString language = QStringLiteral("en");
    QHash<QString, QString> german{
        {QStringLiteral("Copy"), QStringLiteral("Kopieren")},
        {QStringLiteral("Screenshot"), QStringLiteral("Bildschirmfoto")},
        {QStringLiteral("Back"), QStringLiteral("Zur\u00FCck")},
        {QStringLiteral("Space"), QStringLiteral("Leertaste")},
        {QStringLiteral("Yesterday"), QStringLiteral("Gestern")},
        {QStringLiteral("Today"), QStringLiteral("Heute")},
        {QStringLiteral("Year"), QStringLiteral("Jahr")},
        {QStringLiteral("{0} of shortcuts"), QStringLiteral("{0} der Kürzel")},
    };
    QString say(const QString& templ, const QStringList& values) const
    {
        const QString text = language == QStringLiteral("de") ? german.value(templ, templ) : templ;
        return Translations::fill(text, values);
    }
    KeyNames names{layout, [this] { return language; },
                   [this](const QString&, const QString& phrase, const QStringList& values) {
                       return say(phrase, values);
                   }};
    // Interface phrases as the tab renders them.
    QString render(const Phrase& phrase) const { return say(phrase.key(), phrase.values()); }

    KeysRig()
    {
        layout.setLayout({{0, QStringLiteral("a")}, {1, QStringLiteral("s")}, {2, QStringLiteral("d")},
                          {8, QStringLiteral("c")}, {9, QStringLiteral("v")}, {21, QStringLiteral("4")},
                          {20, QStringLiteral("3")}, {6, QStringLiteral("z")}});
    }
};
