#pragma once
#include "text/Language.h"

#include <QString>
#include <QWidget>

#include <optional>

class CapsLabel;
class Theme;
class TextLine;

// A section heading: the title in small capitals and, when there is one, a detail after it in the
// tertiary colour, both on one baseline, 8 points apart. Both texts come in the interface language.
class SectionTitle final : public QWidget {
public:
    SectionTitle(const Theme& theme, Language language, const QString& title,
                 const std::optional<QString>& detail = std::nullopt, QWidget* parent = nullptr);

    void setDetail(const std::optional<QString>& detail);
    QString title() const;
    std::optional<QString> detail() const;

private:
    CapsLabel* m_title;
    TextLine* m_detail;
};
