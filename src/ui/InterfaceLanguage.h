#pragma once
#include <QString>

namespace platform {
class Defaults;
}

// What the shared widgets need of the interface language until the language layer provides it:
// the code under "language" when it names one of the sixteen, else the first of the system's
// languages that does, else English.
namespace InterfaceLanguage {

QString code(const platform::Defaults& defaults);
bool isKnown(const QString& code);
QString localeIdentifier(const QString& code);  // the locale that cases and formats its texts
bool joinsLetters(const QString& code);         // Arabic, Hindi, Bengali: no letter spacing

// Capital letters under the language's own rules (Turkish i becomes İ).
QString upper(const QString& text, const QString& code);

// A count as plain digits up to 999 (and below 0), else the language's compact form ("1.5K").
QString compactCount(qint64 count, const QString& code);

} // namespace InterfaceLanguage
