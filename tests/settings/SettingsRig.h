#pragma once
// Interface texts over the program's own translation tables, in a language the test picks.
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "support/TestEnvironment.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QList>

#include <gtest/gtest.h>

namespace settingstest {

// The program's own tables, as the app reads them.
inline QString tables()
{
    return testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings");
}

struct Texts {
    platform::Defaults defaults;
    Translations translations{tables()};
    Words words;
    InterfaceText texts{defaults, translations, words};

    void speak(const char* code) { defaults.set(platform::keys::language, QString::fromLatin1(code)); }
    QString say(const Phrase& phrase) const { return texts.rendered(phrase); }
    QString say(const QList<Phrase>& sentences) const
    {
        QString text;
        for (const Phrase& sentence : sentences)
            text += texts.rendered(sentence);
        return text;
    }
};

} // namespace settingstest
