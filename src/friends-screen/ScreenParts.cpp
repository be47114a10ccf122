#include "friends-screen/ScreenParts.h"

#include "friends-screen/PagedList.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/RoundButton.h"
#include "ui/TextLine.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>


namespace {

// An arrow of the page controls: a symbol in a 26-point circle of the window's colour, the symbol
// faint where there is no page to turn to.
RoundButton* pageTurn(const Theme& theme, const PressSound::Player& player, const QString& symbol, bool enabled,
                      QWidget* parent)
{
    const RoundButton::Paint paint{.fill = &Palette::background,
                                   .ring = &Palette::border,
                                   .ringOpacity = 1,
                                   .symbol = &Palette::text,
                                   .symbolSide = 12,
                                   .disabledSymbol = ThemeColor(&Palette::tertiary)};
    auto* button = new RoundButton(theme, symbol, paint, 26, QString(), player, parent);
    button->setEnabled(enabled);
    return button;
}

} // namespace

QWidget* pageControls(const Theme& theme, const PressSound::Player& player, int shown, int count,
                      const std::function<void(int)>& turn, QWidget* parent)
{
    auto* controls = new QWidget(parent);
    controls->setFixedHeight(int(paging::controls));
    auto* box = new QHBoxLayout(controls);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    box->addStretch();
    auto* back = pageTurn(theme, player, QStringLiteral("chevron.left"), shown > 0, controls);
    QObject::connect(back, &QAbstractButton::clicked, controls, [turn] { turn(-1); });
    box->addWidget(back);
    box->addWidget(new TextLine(theme, QString::number(shown + 1) + QStringLiteral(" / ") + QString::number(count),
                                Fonts::ui(11.5, QFont::Medium, Fonts::Design::monospaced), &Palette::secondary, controls));
    auto* forward = pageTurn(theme, player, QStringLiteral("chevron.right"), shown + 1 < count, controls);
    QObject::connect(forward, &QAbstractButton::clicked, controls, [turn] { turn(1); });
    box->addWidget(forward);
    box->addStretch();
    return controls;
}

void paintScreenCard(QWidget* widget, const Theme& theme)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(widget->rect(), 12), theme.color(theme.palette().card));
    painter.setPen(QPen(theme.color(theme.palette().border), 1));
    painter.drawPath(ContinuousCorners::insideStroke(widget->rect(), 12));
}

void emptyLater(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}
