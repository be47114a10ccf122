#include "friends-screen/EntrancePicker.h"

#include "catalog/Collectible.h"
#include "economy/Inventory.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/LockedChip.h"
#include "friends-screen/PickerRules.h"
#include "friends-screen/ScreenParts.h"
#include "text/Fmt.h"
#include "ui/ContinuousCorners.h"
#include "ui/FlowGrid.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/RarityColor.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString wayInTitle(const ScreenServices& s, Entrance entrance)
{
    return entrance.title(s.texts.language(), s.texts.translations(), s.texts.words());
}

// The symbol of a way in in its 14 pt frame, then its title; the width they take.
qreal paintWayIn(QPainter& painter, const QString& symbol, const QColor& tint, const QString& title,
                 const QFont& font, const QColor& ink, qreal x, qreal height, qreal ratio)
{
    const qreal side = 12;
    painter.drawImage(QRectF(x + (14 - side) / 2, (height - side) / 2, side, side),
                      Icons::render(symbol, QSizeF(side, side), tint, ratio));
    painter.setPen(ink);
    const qreal width = TextFit::width(font, title);
    TextFit::draw(painter, QRectF(x + 14 + 7, 0, width + 1, height), title, font);
    return 14 + 7 + width;
}

// The label of a locked way in, which its chip shows faint.
class LockedWayIn final : public ThemedWidget {
public:
    LockedWayIn(const Theme& theme, Entrance entrance, QString title, QWidget* parent)
        : ThemedWidget(theme, parent), m_symbol(waysin::look(entrance).symbol), m_title(std::move(title))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override
    {
        return {14 + 7 + int(std::ceil(TextFit::width(m_font, m_title))) + 1, int(TextFit::lineHeight(m_font))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = role(&Palette::tertiary);
        paintWayIn(painter, m_symbol, ink, m_title, m_font, ink, 0, height(), devicePixelRatioF());
    }

private:
    QString m_symbol;
    QString m_title;
    QFont m_font = Fonts::ui(12.5, QFont::Medium);
};

} // namespace

// ---- EntranceCell

EntranceCell::EntranceCell(const ScreenServices& services, Entrance entrance, bool chosen,
                           std::function<void()> choose, QWidget* parent)
    : QAbstractButton(parent), s(services), m_entrance(entrance), m_chosen(chosen),
      m_title(wayInTitle(services, entrance)), m_sound(Chime::tap, services.sound), m_press(new PressMotion(this))
{
    setText(m_title);
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_sound);  // named after the way in it shows
    const waysin::Look look = waysin::look(entrance);
    setToolTip(ToolTip::plain(look.rarity ? rarity::name(*look.rarity, s.texts)
                                          : s.texts.rendered(Phrase("every mascot comes in this way"))));
    if (chosen) {
        m_choose = new ChooseButton(s.theme, s.texts, s.sound, std::move(choose), this);
        m_choose->resize(m_choose->sizeHint());
    }
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize EntranceCell::sizeHint() const
{
    const QFont font = Fonts::ui(12.5, m_chosen ? QFont::DemiBold : QFont::Medium);
    int width = 10 + 14 + 7 + int(std::ceil(TextFit::width(font, m_title))) + 10;
    if (m_chosen)
        width += 7 + 52;
    return {width, int(std::ceil(TextFit::lineHeight(font))) + 14};
}

QSize EntranceCell::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void EntranceCell::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    if (m_choose)
        m_choose->move(width() - 5 - m_choose->width(), (height() - m_choose->height()) / 2);
}

void EntranceCell::paintEvent(QPaintEvent*)
{
    const Palette& palette = s.theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    m_press->apply(painter, box);
    painter.fillPath(ContinuousCorners::rect(box, 9),
                     m_press->darkened(s.theme.color(m_chosen ? palette.accentSoft : palette.background)));
    const qreal line = m_chosen ? 1.5 : 1;
    painter.strokePath(ContinuousCorners::insideStroke(box, 9, line),
                       QPen(s.theme.color(m_chosen ? palette.accent : palette.border), line));
    const waysin::Look look = waysin::look(m_entrance);
    const QColor tint = look.rarity ? s.theme.color(rarity::color(*look.rarity)) : s.theme.color(palette.secondary);
    paintWayIn(painter, look.symbol, tint, m_title, Fonts::ui(12.5, m_chosen ? QFont::DemiBold : QFont::Medium),
               s.theme.color(palette.text), 10, height(), devicePixelRatioF());
}

// ---- EntrancePicker

EntrancePicker::EntrancePicker(const ScreenServices& services, ComposerModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    m_column->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("How it arrives on their screen")),
                                      Fonts::ui(12.5, QFont::DemiBold), &Palette::text, true, this));
    fill();
    auto* footer = new PlainText(
        s.theme,
        s.texts.rendered(Phrase("The faint ones aren't yours yet: they're in the market (Your Vantel), or on the wheel.")),
        Fonts::ui(11), &Palette::tertiary, true, this);
    m_column->addWidget(footer);
    m_column->addStretch(1);
    connect(&model, &ComposerModel::changed, this, &EntrancePicker::fill);
    connect(&s.inventory, &Inventory::ownedChanged, this, &EntrancePicker::fill);
}

int EntrancePicker::heightForWidth(int width) const
{
    return m_column->heightForWidth(width);
}

QList<QWidget*> EntrancePicker::cells() const
{
    return m_cells;
}

QList<EntranceCell*> EntrancePicker::usable() const
{
    QList<EntranceCell*> out;
    for (QWidget* cell : cells())
        if (auto* usable = dynamic_cast<EntranceCell*>(cell))
            out.append(usable);
    return out;
}

// Rebuilds the grid when what it shows has changed: the stored way in or what the user owns.
void EntrancePicker::fill()
{
    const QSet<QString>& owned = s.inventory.owned();
    QStringList key = owned.values();
    key.sort();
    key.prepend(m_model.entranceName());
    const QString shownFor = key.join(QLatin1Char('\n'));
    if (m_grid && shownFor == m_shownFor)
        return;
    m_shownFor = shownFor;
    auto* grid = new QWidget(this);
    auto* flow = new FlowGrid({.minimumColumn = 150, .columns = 0, .columnSpacing = 6, .rowSpacing = 6, .stretch = true},
                              grid);
    m_cells.clear();
    const Entrance shown = waysin::shown(m_model.entranceName(), owned);
    for (const Entrance entrance : waysin::usable(owned)) {
        auto* cell = new EntranceCell(s, entrance, entrance == shown, [model = &m_model] {
            model->go(ComposerModel::defaultStep(model->mode()));
        });
        connect(cell, &QAbstractButton::clicked, &m_model,
                [model = &m_model, entrance] { model->setEntranceName(entrance.rawValue()); });
        flow->addWidget(cell);
        m_cells.append(cell);
    }
    for (const Entrance entrance : waysin::locked(owned)) {
        auto* label = new LockedWayIn(s.theme, entrance, wayInTitle(s, entrance), nullptr);
        auto* chip = new LockedChip(s, Collectible(entrance), waysin::look(entrance).rarity, label);
        flow->addWidget(chip);
        m_cells.append(chip);
    }
    if (m_grid) {
        delete m_column->replaceWidget(m_grid, grid);
        m_grid->hide();
        m_grid->deleteLater();
    } else {
        m_column->addWidget(grid);
    }
    m_grid = grid;
    updateGeometry();
}
