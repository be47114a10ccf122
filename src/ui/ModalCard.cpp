#include "ui/ModalCard.h"

#include "ui/Bands.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/Icons.h"
#include "ui/ScrollBars.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

// The close button's face: an "xmark" in a 26 px circle that fills with the track colour under the
// pointer, the mark turning from secondary to text.
class CloseMark final : public ThemedWidget {
public:
    explicit CloseMark(const Theme& theme, QWidget* parent = nullptr) : ThemedWidget(theme, parent)
    {
        setFixedSize(26, 26);
    }
    void setHovering(bool hovering)
    {
        if (hovering == m_hovering)
            return;
        m_hovering = hovering;
        update();
    }
    QSize sizeHint() const override { return {26, 26}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_hovering) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(role(&Palette::track));
            painter.drawEllipse(QRectF(rect()));
        }
        const qreal ratio = devicePixelRatioF();
        const QColor tint = role(m_hovering ? &Palette::text : &Palette::secondary);
        if (m_image.isNull() || m_tint != tint.rgba() || m_image.devicePixelRatio() != ratio) {
            m_tint = tint.rgba();
            // The icon set draws its cross in the middle half of the square: 15 px give the 11 px mark.
            m_image = Icons::render(QStringLiteral("xmark"), QSizeF(15, 15), tint, ratio);
        }
        painter.drawImage(QPointF(5.5, 5.5), m_image);
    }

private:
    bool m_hovering = false;
    QImage m_image;
    QRgb m_tint = 0;
};

ModalCard::ModalCard(const Theme& theme, const QString& title, qreal width, const QString& closeHelp,
                     PressSound::Player sound, QWidget* parent)
    : ThemedWidget(theme, parent), m_width(width)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(22, 14, 14, 14);
    header->setSpacing(8);
    m_heading = new TextLine(theme, title, Fonts::ui(16, QFont::DemiBold), &Palette::text);
    m_heading->setMinimumScale(0.8);
    header->addWidget(m_heading, 1, Qt::AlignVCenter);
    m_mark = new CloseMark(theme);
    m_close = new BareButton(theme, m_mark, Chime::back, std::move(sound));
    m_close->setToolTip(ToolTip::plain(closeHelp));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
    connect(m_close, &QAbstractButton::clicked, this, &ModalCard::closeClicked);
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    rows->addLayout(header);

    rows->addWidget(new Hairline(theme));

    // The content scrolls only when the card is held lower than its rows: otherwise the area is
    // exactly as tall as they are.
    m_scroller = new QScrollArea;
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_body = new QWidget;
    m_contentBox = new QVBoxLayout(m_body);
    m_contentBox->setContentsMargins(contentInset, contentInset, contentInset, contentInset);
    m_contentBox->setSpacing(0);
    ScrollBars::holdSeeThrough(*m_scroller, m_body);
    m_body->installEventFilter(this);
    ScrollBars::follow(*m_scroller, theme);
    rows->addWidget(m_scroller, 1);

    setFixedWidth(ownWidth());
}

int ModalCard::ownWidth() const
{
    const int own = int(std::ceil(m_width));
    return m_room.isEmpty() ? own : std::min(own, m_room.width());
}

void ModalCard::holdTo(QSize room)
{
    if (room == m_room)
        return;
    m_room = room;
    setFixedWidth(ownWidth());
    updateGeometry();
}

void ModalCard::setTitle(const QString& title)
{
    m_heading->setText(title);
}

void ModalCard::setContent(QWidget* content)
{
    if (m_content) {
        m_contentBox->removeWidget(m_content);
        delete m_content;
    }
    m_content = content;
    if (content)
        m_contentBox->addWidget(content);
    updateGeometry();
}

QAbstractButton* ModalCard::closeButton() const
{
    return m_close;
}

QSize ModalCard::sizeHint() const
{
    const int width = ownWidth();
    // The title row and hairline, then the content's rows at the card's width, all of them.
    const auto* rows = layout();
    int above = 0;
    for (int i = 0; i < rows->count() - 1; ++i)
        above += rows->itemAt(i)->sizeHint().height();
    const auto* box = m_body->layout();
    const int body = box->hasHeightForWidth() ? box->heightForWidth(width) : box->sizeHint().height();
    return {width, above + body};
}

void ModalCard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor card = role(&Palette::card);
    // Inside its corners and its edge's line the card is one flat colour: what is repainted there
    // (a wheel turning, a burst over it) is filled plainly, in bands, and only what reaches the edge
    // is drawn through the rounded shape, which the raster engine reads whole however little of it
    // is repainted.
    const QRegion middle = ContinuousCorners::flatMiddle(rect(), cornerRadius);
    for (const QRect& part : event->region() & middle)
        bands::paintInBands(painter, part, [&] { painter.fillRect(part, card); });
    const QRegion edge = event->region() - middle;
    if (edge.isEmpty())
        return;
    painter.setClipRegion(edge);
    painter.setRenderHint(QPainter::Antialiasing);
    m_shape.update(QRectF(rect()), cornerRadius);
    painter.fillPath(m_shape.fill(), card);
    painter.setPen(QPen(role(&Palette::border), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_shape.outline());
}

void ModalCard::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

bool ModalCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_close && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_hoveringClose = event->type() == QEvent::Enter;
        m_mark->setHovering(m_hoveringClose);
    }
    // The content's rows changed: the news stops at the scroll area, which has no layout to pass it
    // on. The card asks again, so that its host fits it anew.
    if (watched == m_body && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
    }
    return ThemedWidget::eventFilter(watched, event);
}
