#include "ui/CoinAmount.h"

#include "ui/Coin.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <cmath>

CoinAmount::CoinAmount(const Theme& theme, QString amount, qreal size, QFont::Weight weight,
                       std::optional<QString> room, QWidget* parent)
    : ThemedWidget(theme, parent), m_amount(std::move(amount)), m_size(size), m_room(std::move(room)),
      m_font(Fonts::ui(size, weight, Fonts::Design::monospaced))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CoinAmount::setAmount(const QString& amount)
{
    m_amount = amount;
    updateGeometry();
    update();
}

qreal CoinAmount::amountColumnWidth() const
{
    const qreal amount = TextFit::width(m_font, m_amount);
    return m_room ? std::max(amount, TextFit::width(m_font, *m_room)) : amount;
}

QSize CoinAmount::sizeHint() const
{
    const qreal w = coinSize() + gap() + amountColumnWidth();
    const qreal h = std::max(coinSize(), TextFit::lineHeight(m_font));
    return {int(std::ceil(w)), int(std::ceil(h))};
}

void CoinAmount::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal midY = height() / 2.0;
    Coin::draw(painter, QRectF(0, midY - coinSize() / 2, coinSize(), coinSize()), Coin::Metal::gold);
    const QRectF column(coinSize() + gap(), 0, amountColumnWidth(), height());
    painter.setPen(role(&Palette::text));
    TextFit::draw(painter, column, m_amount, m_font, Qt::AlignRight);
}
