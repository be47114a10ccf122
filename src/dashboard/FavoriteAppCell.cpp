#include "dashboard/FavoriteAppCell.h"

#include "activity/DayRecord.h"
#include "talk/AppInfo.h"
#include "text/Phrase.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"
#include "ui/HoverLayer.h"
#include "ui/Palette.h"
#include "ui/Picture.h"
#include "ui/TextLine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

FavoriteAppCell::TopApps::TopApps(const Theme& theme, const QList<FavoriteApps::Ranked>& apps, const Texts& texts,
                                  QWidget* parent)
    : ThemedWidget(theme, parent),
      m_rows(FavoriteApps::rows(texts.apps, FavoriteApps::top(apps), texts.fmt, texts.say))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(new TextLine(theme, texts.say("The day's top apps"), Fonts::ui(13, QFont::DemiBold),
                                   &Palette::text, this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    const QFont mono = Fonts::ui(11, QFont::Medium, Fonts::Design::monospaced);
    for (int i = 0; i < m_rows.size(); ++i) {
        const FavoriteApps::Row& row = m_rows[i];
        grid->addWidget(new TextLine(theme, row.rank, mono, &Palette::tertiary, this), i, 0);
        grid->addWidget(new Picture(row.icon, 16, this), i, 1, Qt::AlignVCenter);
        auto* name = new TextLine(theme, row.name, Fonts::ui(12.5, row.first ? QFont::DemiBold : QFont::Normal),
                                  &Palette::text, this);
        name->setObjectName(row.id);
        name->setMaximumWidth(170);
        grid->addWidget(name, i, 2, Qt::AlignLeft | Qt::AlignVCenter);
        auto* time = new TextLine(theme, row.time, Fonts::ui(11.5, QFont::Medium, Fonts::Design::monospaced),
                                  &Palette::secondary, this);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(time, i, 3, Qt::AlignRight | Qt::AlignVCenter);
        auto* keys = new TextLine(theme, row.keys, Fonts::ui(11), &Palette::tertiary, this);
        keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(keys, i, 4, Qt::AlignRight | Qt::AlignVCenter);
    }
    column->addLayout(grid);
    column->addWidget(new TextLine(theme, texts.say("time in front, then presses · only on this computer"),
                                   Fonts::ui(11), &Palette::tertiary, this));
}

FavoriteAppCell::FavoriteAppCell(const Theme& theme, const DayRecord& day, Texts texts, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_ranked(FavoriteApps::ranked(day))
{
    setMaximumWidth(maximumWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new TextLine(theme, m_texts.say("Favourite app"), Fonts::ui(12.5), &Palette::secondary, this));
    fill();
}

FavoriteAppCell::~FavoriteAppCell()
{
    delete m_layer;
}

void FavoriteAppCell::fill()
{
    delete m_value;
    m_name = nullptr;
    const QFont font = Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced);
    if (m_ranked.isEmpty()) {
        m_value = m_name = new TextLine(theme(), QStringLiteral("\u2014"), font, &Palette::text, this);
    } else {
        const QString id = m_ranked.first().id;
        m_value = new QWidget(this);
        auto* row = new QHBoxLayout(m_value);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(new Picture(m_texts.apps.lookup(id).icon, 17, m_value), 0, Qt::AlignVCenter);
        m_name = new TextLine(theme(), FavoriteApps::name(m_texts.apps, id), font, &Palette::text, m_value);
        m_name->setMinimumWidth(0);
        m_name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(m_name, 1, Qt::AlignVCenter);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(m_value, 0, Qt::AlignLeft);
}

QString FavoriteAppCell::shownName() const
{
    return m_name ? m_name->text() : QString();
}

void FavoriteAppCell::setDay(const DayRecord& day)
{
    QList<FavoriteApps::Ranked> ranked = FavoriteApps::ranked(day);
    if (ranked == m_ranked)
        return;
    const bool sameFavourite = !ranked.isEmpty() && !m_ranked.isEmpty() && ranked.first().id == m_ranked.first().id;
    m_ranked = std::move(ranked);
    if (!sameFavourite)
        fill();
    if (m_hovering) {
        setHovering(false);
        setHovering(underMouse());
    }
}

FavoriteAppCell::TopApps* FavoriteAppCell::topApps() const
{
    return m_hovering ? m_card : nullptr;
}

void FavoriteAppCell::enterEvent(QEnterEvent*)
{
    setHovering(true);
}

void FavoriteAppCell::leaveEvent(QEvent*)
{
    setHovering(false);
}

void FavoriteAppCell::setHovering(bool hovering)
{
    // Only a day with a ranked app has a card to show.
    hovering = hovering && !m_ranked.isEmpty();
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    if (!hovering) {
        if (m_layer)
            m_layer->hideCard();
        return;
    }
    // A fresh card each time, so it always lists the day as it stands.
    delete m_layer;
    m_card = new TopApps(theme(), m_ranked, m_texts);
    m_layer = new HoverLayer(new HoverCard(theme(), m_card), this);
    place();
}

void FavoriteAppCell::place()
{
    if (!m_hovering || !m_layer)
        return;
    // Above the cell whatever its height: the card's bottom edge 8 px over the cell's top, its
    // leading edge on the cell's.
    m_layer->show([](const QSize& card) { return QPoint(0, -gapAbove - card.height()); });
}

void FavoriteAppCell::resizeEvent(QResizeEvent*)
{
    place();
}

void FavoriteAppCell::moveEvent(QMoveEvent*)
{
    place();
}
