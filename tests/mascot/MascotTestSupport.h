#pragma once
#include "platform/Defaults.h"
#include "text/TextTestSupport.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace mascottest {

// Interface texts on a folder of translation files the test writes, with the interface language
// chosen through the defaults.
class InterfaceTexts : public ::testing::Test {
protected:
    void write(const char* file, const char* json) { strings.write(QString::fromLatin1(file), json); }
    void speak(const char* language) { defaults.set(QStringLiteral("language"), QString::fromLatin1(language)); }

    texttest::StringsFolder strings;
    Translations translations{strings.path()};
    Words words;
    platform::Defaults defaults;
};

} // namespace mascottest
