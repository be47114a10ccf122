#include "ui/ToolTip.h"

namespace ToolTip {

QString plain(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Qt guesses rich text from the content; a <qt> wrapper settles it, and the escaped text
    // inside shows every character as written.
    return QStringLiteral("<qt style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace ToolTip
