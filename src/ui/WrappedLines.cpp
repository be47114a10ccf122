#include "ui/WrappedLines.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

QStringList wrappedLines(const QFont& font, const QString& text, qreal width, int lines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        if (out.size() == lines - 1) {
            // The last line takes the rest, cut where it must be.
            const QString rest = text.mid(line.textStart()).trimmed();
            out.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        out.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out;
}
