#include "friends-screen/OwnCardTexts.h"

#include "text/Icu.h"

#include <QLocale>

namespace owncard {

QString isolated(const QString& name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

QString clipped(const QString& text, int count)
{
    return icu_bridge::graphemes(text) > count ? icu_bridge::firstGraphemes(text, count) : text;
}

int characters(const QString& text)
{
    return int(icu_bridge::graphemes(text));
}

QString codeText(const QString& code)
{
    if (characters(code) != codeLength)
        return code;
    const QString first = icu_bridge::firstGraphemes(code, 3);
    return first + u'-' + code.mid(first.size());
}

Phrase invite(const QString& code)
{
    return Phrase::of("Add me on Vantel! My code is ", codeText(code));
}

int codeSymbols(const QString& code)
{
    int count = 0;
    for (const char32_t c : code.toUcs4())
        if (QChar::isLetterOrNumber(c))
            ++count;
    return count;
}

QString quietSpan(int start, int end)
{
    const bool hours = start % 60 == 0 && end % 60 == 0;
    const auto written = [hours](int minutes) {
        return hours ? QString::asprintf("%02d", minutes / 60) : QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
    };
    return written(start) + QChar(0x2013) + written(end);
}

Phrase quietHelp(int start, int end)
{
    if (start == end)
        return Phrase("quiet hours: off");
    return Phrase::of("quiet hours ", quietSpan(start, end), ": hellos sent to you then wait till they're over");
}

Phrase sharedHelp(int shared)
{
    if (shared <= 0)
        return Phrase("your friends see nothing of your days");
    return Phrase::of("your friends see ", qint64(shared), " of your day's numbers");
}

Phrase friendsLine(MascotCharacter shown, int friends)
{
    const QString name = QLocale(QStringLiteral("en_US")).toLower(Mascot::written(shown));
    if (friends == 1)
        return Phrase::of(name, " · 1 friend");
    return Phrase::of(name, " · ", qint64(friends), " friends");
}

QString trimmedName(const QString& name)
{
    qsizetype from = 0, to = name.size();
    while (from < to && (name[from] == u' ' || name[from] == u'\t'))
        ++from;
    while (to > from && (name[to - 1] == u' ' || name[to - 1] == u'\t'))
        --to;
    return name.mid(from, to - from);
}

} // namespace owncard
