#pragma once
#include <QFont>
#include <QStringList>

// `text` broken at word boundaries into lines no wider than `width`, at most `lines` of them; when
// more would follow, the last one ends in an ellipsis.
QStringList wrappedLines(const QFont& font, const QString& text, qreal width, int lines);
