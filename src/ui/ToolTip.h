#pragma once
#include <QString>

// Tooltips show outside text as plain text: escaped and wrapped so Qt never reads it as markup.
namespace ToolTip {
QString plain(const QString& text);  // empty for empty text: no tooltip
}
