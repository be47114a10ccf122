#include "dashboard/HeaderCard.h"

#include "ui/CapsLabel.h"
#include "ui/ContinuousCorners.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
class Dot final : public ThemedWidget {
public:
    Dot(const Theme& theme, Color Palette::*color, QWidget* parent) : ThemedWidget(theme, parent), m_color(color)
    {
        setFixedSize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousCorners::rect(QRectF(rect()), 2), role(m_color));
    }

private:
    Color Palette::*m_color;
};
} // namespace

QLayout* HeaderCard::header(const Theme& theme, Color Palette::*dot, const QString& caption, Language language,
                            QWidget* chip, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new Dot(theme, dot, parent), 0, Qt::AlignVCenter);
    row->addWidget(new CapsLabel(theme, caption, language, parent), 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (chip)
        row->addWidget(chip, 0, Qt::AlignVCenter);
    return row;
}
