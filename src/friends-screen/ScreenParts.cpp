#include "friends-screen/ScreenParts.h"

#include "friends-screen/PagedList.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>


namespace {

// An arrow of the page controls: a symbol in a 26-point circle.
class PageTurn final : public QAbstractButton {
public:
    PageTurn(const Theme& theme, PressSound::Player player, const QString& symbol, bool enabled, QWidget* parent)
        : QAbstractButton(parent), m_theme(theme), m_symbol(symbol), m_sound(Chime::tap, std::move(player)),
          m_press(new PressMotion(this))
    {
        setEnabled(enabled);
        setFixedSize(26, 26);
        setCursor(Qt::PointingHandCursor);
        playOnPress(this, m_sound);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Palette& palette = m_theme.palette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_press->apply(painter, QRectF(0, 0, 26, 26));
        painter.setBrush(m_press->darkened(m_theme.color(palette.background)));
        painter.setPen(QPen(m_theme.color(palette.border), 1));
        painter.drawEllipse(QRectF(0.5, 0.5, 25, 25));
        painter.drawImage(QRectF(7, 7, 12, 12),
                          Icons::render(m_symbol, QSizeF(12, 12),
                                        m_theme.color(isEnabled() ? palette.text : palette.tertiary), devicePixelRatioF()));
    }

private:
    const Theme& m_theme;
    QString m_symbol;
    PressSound m_sound;
    PressMotion* m_press;
};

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
    auto* back = new PageTurn(theme, player, QStringLiteral("chevron.left"), shown > 0, controls);
    QObject::connect(back, &QAbstractButton::clicked, controls, [turn] { turn(-1); });
    box->addWidget(back);
    box->addWidget(new TextLine(theme, QString::number(shown + 1) + QStringLiteral(" / ") + QString::number(count),
                                Fonts::ui(11.5, QFont::Medium, Fonts::Design::monospaced), &Palette::secondary, controls));
    auto* forward = new PageTurn(theme, player, QStringLiteral("chevron.right"), shown + 1 < count, controls);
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
