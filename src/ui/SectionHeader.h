#pragma once
#include "ui/ThemedWidget.h"

class QBoxLayout;
class TextLine;

// The heading of a dashboard section: title over subtitle at the left, `trailing` at the right
// end, both standing on the row's bottom. Where the row is too narrow for both whole, `trailing`
// goes under the titles, at their leading edge.
class SectionHeader final : public ThemedWidget {
public:
    SectionHeader(const Theme& theme, const QString& title, const QString& subtitle, QWidget* trailing = nullptr,
                  QWidget* parent = nullptr);
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    bool isStacked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow(int width);

    TextLine* m_title;
    TextLine* m_subtitle;
    QWidget* m_trailing;
    QBoxLayout* m_row;
};
