#include "dashboard/HeaderCard.h"

#include "ui/CapsLabel.h"
#include "ui/Card.h"
#include "ui/ContinuousCorners.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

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

void HeaderCard::ringCard(QWidget* host, const Theme& theme, QWidget* content, QLayout* head, QWidget* ring,
                          const QList<QWidget*>& rows)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addLayout(head);
    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    row->addWidget(ring, 0, Qt::AlignVCenter);
    auto* details = new QVBoxLayout;
    details->setSpacing(10);
    for (QWidget* widget : rows)
        details->addWidget(widget);
    row->addLayout(details, 1);
    column->addLayout(row);
    column->addStretch(1);

    auto* card = new Card(theme, 22, std::nullopt, content, host);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}
