#include "dashboard/DayTable.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "text/Fmt.h"
#include "ui/Buttons.h"
#include "ui/CapsLabel.h"
#include "ui/Card.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/Icons.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QColor toneColor(const Theme& theme, DayRow::Tone tone)
{
    const Palette& palette = theme.palette();
    switch (tone) {
    case DayRow::Tone::tertiary: return theme.color(palette.tertiary);
    case DayRow::Tone::green: return theme.color(Theme::green);
    case DayRow::Tone::red: return theme.color(Theme::red);
    case DayRow::Tone::text: break;
    }
    return theme.color(palette.text);
}

// A line of text with its leading (or trailing) edge at x, centred on the line y.
void drawCentred(QPainter& painter, const QString& text, const QFont& font, qreal x, qreal y, bool trailing)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal left = trailing ? x - width : x;
    painter.drawText(QRectF(left, y - metrics.height() / 2, width + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

DayRowsDrawing::DayRowsDrawing(const Theme& theme, InterfaceText texts, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts))
{
    connect(&theme, &Theme::changed, this, [this] { m_stale = true; });
}

void DayRowsDrawing::setRows(const QList<DayRow>& rows, int thisYear)
{
    if (rows == m_rows && thisYear == m_thisYear)
        return;
    m_rows = rows;
    m_thisYear = thisYear;
    m_stale = true;
    update();
}

void DayRowsDrawing::setColumnWidths(const QList<qreal>& widths)
{
    if (widths == m_columnWidths)
        return;
    m_columnWidths = widths;
    m_stale = true;
    update();
}

qreal DayRowsDrawing::chip(QPainter& painter, const Theme& theme, const QString& label,
                           const std::optional<QString>& icon, Chip::Style style, qreal x, qreal y)
{
    const Chip::Look colours = Chip::look(theme, style);
    const QFont labelFont = Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced);
    const QFont iconFont = Fonts::ui(9.5, QFont::DemiBold);
    const QFontMetricsF labelMetrics(labelFont);
    const qreal iconSide = icon ? QFontMetricsF(iconFont).height() * 0.8 : 0;
    const qreal space = icon ? QFontMetricsF(iconFont).horizontalAdvance(u' ') : 0;
    const qreal w = std::min<qreal>(200, iconSide + space + labelMetrics.horizontalAdvance(label));
    const qreal h = std::min<qreal>(40, labelMetrics.height());

    const QRectF pill(x, y - h / 2 - 3, w + 16, h + 6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(pill, pill.height() / 2), colours.fill);
    if (colours.rim.alpha() > 0) {
        const QRectF inset = pill.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.strokePath(ContinuousCorners::rect(inset, inset.height() / 2), QPen(colours.rim, 1));
    }
    qreal at = x + 8;
    if (icon) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
        const QImage symbol = Icons::render(*icon, QSizeF(iconSide, iconSide), colours.ink, ratio);
        painter.drawImage(QRectF(at, y - iconSide / 2, iconSide, iconSide), symbol);
        at += iconSide + space;
    }
    painter.setPen(colours.ink);
    drawCentred(painter, label, labelFont, at, y, false);
    painter.restore();
    return w + 16;
}

void DayRowsDrawing::draw(QPainter& painter) const
{
    const Theme& theme = this->theme();
    const Palette& palette = theme.palette();
    const qreal width = this->width();
    const QFont dateFont = Fonts::ui(14, QFont::DemiBold);
    const QFont regular = Fonts::ui(13, QFont::Normal, Fonts::Design::monospaced);
    const QFont medium = Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced);
    const Fmt fmt(m_texts.defaults(), m_texts.translations(), m_texts.words());
    const QString today = m_texts(Phrase("today"));
    const QString best = m_texts(Phrase("best"));
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const DayRow& row = m_rows[i];
        const qreal top = qreal(i) * DayRow::height;
        painter.fillRect(QRectF(0, top, width, 1), theme.color(palette.divider));
        const qreal c = top + DayRow::centre;

        const QString date = m_texts.lower(fmt.day(row.date, m_thisYear));
        painter.setPen(theme.color(palette.text));
        drawCentred(painter, date, dateFont, DayRow::margin, c, false);
        qreal x = DayRow::margin + QFontMetricsF(dateFont).horizontalAdvance(date) + 8;
        if (row.isToday)
            x += chip(painter, theme, today, std::nullopt, Chip::Style::accent, x, c) + 8;
        if (row.isBest)
            chip(painter, theme, best, QStringLiteral("trophy.fill"), Chip::Style::highlight, x, c);

        const qsizetype n = row.cells.size();
        qreal trailing = width - DayRow::margin;
        for (qsizetype k = n - 1; k >= 0; --k) {
            const DayRow::Cell& cell = row.cells[k];
            painter.setPen(toneColor(theme, cell.tone));
            if (k < n - 1)
                trailing -= k + 1 < m_columnWidths.size() ? m_columnWidths[k + 1] : DayRow::columnWidth;
            drawCentred(painter, cell.text, cell.weight == DayRow::Weight::medium ? medium : regular, trailing, c, true);
        }
    }
}

void DayRowsDrawing::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_stale || m_picture.size() != pixels) {
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        draw(painter);
        m_stale = false;
        ++m_drawings;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}

DayRows::DayRows(const Theme& theme, InterfaceText texts, QWidget* parent)
    : ThemedWidget(theme, parent), m_band(new QWidget(this)), m_drawing(new DayRowsDrawing(theme, std::move(texts), this))
{
    setMouseTracking(true);
    m_drawing->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_band->setAutoFillBackground(true);
    m_band->hide();
    m_drawing->raise();
    auto tint = [this] {
        QColor band = this->theme().color(this->theme().palette().background);
        band.setAlphaF(0.7f);
        QPalette colours = m_band->palette();
        colours.setColor(QPalette::Window, band);
        m_band->setPalette(colours);
    };
    tint();
    connect(&theme, &Theme::changed, this, tint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayRows::setRows(const QList<DayRow>& rows, int thisYear)
{
    m_drawing->setRows(rows, thisYear);
    if (m_hovered && *m_hovered >= rows.size())
        setHovered(std::nullopt);
    updateGeometry();
    placeBand();
}

QSize DayRows::sizeHint() const
{
    return {600, int(std::ceil(DayRow::height * qreal(m_drawing->rows().size())))};
}

void DayRows::resizeEvent(QResizeEvent*)
{
    m_drawing->setGeometry(rect());
    placeBand();
}

void DayRows::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(DayRow::at(event->position().y(), m_drawing->rows().size()));
}

void DayRows::leaveEvent(QEvent*)
{
    setHovered(std::nullopt);
}

void DayRows::setHovered(std::optional<int> row)
{
    if (row == m_hovered)
        return;
    m_hovered = row;
    ++m_hoverWrites;
    placeBand();
}

void DayRows::placeBand()
{
    if (!m_hovered) {
        m_band->hide();
        return;
    }
    m_band->setGeometry(0, int(qreal(*m_hovered) * DayRow::height + 1), width(), int(DayRow::height - 1));
    m_band->show();
}

DayTable::DayTable(const Theme& theme, const KeyHistory& history, InterfaceText texts, PressSound::Player sound,
                   bool showsTitle, QWidget* parent)
    : ThemedWidget(theme, parent), m_history(history), m_texts(std::move(texts)), m_sound(std::move(sound))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    outer->addWidget(new Card(theme, 0, std::nullopt, content, this));

    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 20, 24, 20);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(5);
    if (showsTitle)
        titles->addWidget(new TextLine(theme, m_texts("Day history"), Fonts::ui(16, QFont::DemiBold), &Palette::text));
    titles->addWidget(new TextLine(theme, m_texts("Every day Vantel was running, newest first"), Fonts::ui(13),
                                   &Palette::secondary));
    header->addLayout(titles);
    header->addStretch(1);
    m_count = new TextLine(theme, QString(), Fonts::ui(12, QFont::Normal, Fonts::Design::monospaced), &Palette::secondary);
    header->addWidget(m_count, 0, Qt::AlignTop);
    m_column->addLayout(header);
    m_column->addWidget(new Hairline(theme));

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(24, 12, 24, 12);
    columns->setSpacing(0);
    const Language language = m_texts.language();
    columns->addWidget(new CapsLabel(theme, m_texts.rendered("Day"), language), 1, Qt::AlignVCenter);
    for (const Phrase& title : DayRow::columns()) {
        auto* heading = new CapsLabel(theme, m_texts.rendered(title), language);
        // A heading longer than the column (French, Russian) widens its column, with a gap to the
        // heading before it; the figures below follow.
        constexpr int gap = 12;
        const qreal width = std::max(DayRow::columnWidth, std::ceil(heading->sizeHint().width() * 0.8) + gap + 1);
        m_columnWidths.append(width);
        auto* cell = new QWidget;
        cell->setFixedWidth(int(width));
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(gap, 0, 0, 0);
        line->addStretch(1);
        line->addWidget(heading);
        columns->addWidget(cell, 0, Qt::AlignVCenter);
    }
    m_column->addLayout(columns);

    m_body = new QWidget;
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    m_column->addWidget(m_body);

    m_moreArea = new QWidget;
    auto* more = new QVBoxLayout(m_moreArea);
    more->setContentsMargins(0, 0, 0, 0);
    more->setSpacing(0);
    more->addWidget(new Hairline(theme));
    auto* button = new QHBoxLayout;
    button->setContentsMargins(16, 16, 16, 16);
    m_more = new PillButton(theme, QString(), false, Chime::tap, m_sound);
    connect(m_more, &QAbstractButton::clicked, this, [this] {
        m_model.showMore();
        refresh();
    });
    button->addWidget(m_more, 0, Qt::AlignHCenter);
    more->addLayout(button);
    m_column->addWidget(m_moreArea);

    connect(&m_history.store(), &KeyStore::changed, this, &DayTable::refresh);
    refresh();
}

void DayTable::refresh()
{
    const Fmt fmt(m_texts.defaults(), m_texts.translations(), m_texts.words());
    m_built = m_model.build(m_history, fmt, [this](const Phrase& phrase) { return m_texts(phrase); });
    m_count->setText(m_texts(DayTableModel::countLine(m_built.days, fmt.integer(m_built.allTime))));

    auto* body = static_cast<QVBoxLayout*>(m_body->layout());
    if (m_built.days == 0) {
        if (m_rows || body->count() == 0) {
            delete m_rows;
            m_rows = nullptr;
            body->addWidget(new Hairline(theme()));
            auto* empty = new QWidget;
            auto* inset = new QVBoxLayout(empty);
            inset->setContentsMargins(24, 24, 24, 24);
            inset->addWidget(new TextLine(theme(), m_texts("Nothing yet — start typing."), Fonts::ui(13),
                                          &Palette::tertiary));
            body->addWidget(empty);
        }
    } else {
        if (!m_rows) {
            while (QLayoutItem* item = body->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            m_rows = new DayRows(theme(), m_texts);
            m_rows->drawing()->setColumnWidths(m_columnWidths);
            body->addWidget(m_rows);
        }
        m_rows->setRows(m_built.rows, m_history.todayDate().date().year());
    }

    m_moreArea->setVisible(m_built.more.has_value());
    if (m_built.more)
        m_more->setText(m_texts(DayTableModel::moreLabel(*m_built.more)));
}
