#pragma once
#include "ui/ThemedWidget.h"

class TextLine;

// The heading of a dashboard section: title over subtitle at the left, `trailing` at the right
// end, both standing on the row's bottom.
class SectionHeader final : public ThemedWidget {
public:
    SectionHeader(const Theme& theme, const QString& title, const QString& subtitle, QWidget* trailing = nullptr,
                  QWidget* parent = nullptr);
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);

private:
    TextLine* m_title;
    TextLine* m_subtitle;
};
