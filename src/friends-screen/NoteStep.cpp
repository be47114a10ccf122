#include "friends-screen/NoteStep.h"

#include "friends/FriendsSending.h"
#include "catalog/Collectible.h"
#include "economy/Inventory.h"
#include "friends-screen/LockedChip.h"
#include "friends-screen/NoteOrder.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/ScreenServices.h"
#include "friends-screen/StepCells.h"
#include "ui/ContinuousCorners.h"
#include "ui/FlowGrid.h"
#include "ui/Fonts.h"
#include "ui/LockedLook.h"
#include "ui/NoteBubble.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// An empty row for a cell's content, 6 points between its parts.
QWidget* emptyRow()
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    return row;
}

StepCell* sayNothing(const ScreenServices& s, bool picked, QWidget* parent)
{
    QWidget* row = emptyRow();
    row->layout()->setContentsMargins(11, 7, 11, 7);
    row->layout()->addWidget(new PlainText(s.theme, s.texts.rendered("say nothing"),
                                           Fonts::ui(NoteBubble::fontSize, picked ? QFont::DemiBold : QFont::Normal),
                                           &Palette::secondary, false, row));
    const Theme& theme = s.theme;
    auto* cell = new StepCell(s, row, [&theme, picked](QPainter& painter, const QRectF& box, bool) {
        const Palette& palette = theme.palette();
        painter.fillPath(ContinuousCorners::rect(box, NoteBubble::radius),
                         theme.color(picked ? palette.accentSoft : palette.background));
        const qreal line = picked ? 1.8 : 1;
        painter.strokePath(ContinuousCorners::insideStroke(box, NoteBubble::radius, line),
                           QPen(theme.color(picked ? palette.accent : palette.border), line));
    }, parent);
    cell->setText(s.texts.rendered("say nothing"));  // its name; the row shows it
    return cell;
}

// A faint note: its bubble in greys, its price at the trailing end; a press opens its market card.
StepCell* lockedNote(const ScreenServices& s, Note note, QWidget* parent)
{
    QWidget* row = emptyRow();
    auto* box = static_cast<QHBoxLayout*>(row->layout());
    auto* bubble = new NoteBubble(s.theme, s.texts, note, s.texts.language(), false, false, 0, row);
    lockedLook(bubble, true);
    box->addWidget(bubble, 1, Qt::AlignVCenter);
    box->addStretch(0);
    if (s.borrowed)
        if (QWidget* tag = s.borrowed->priceTag(Collectible(note), row))
            box->addWidget(tag, 0, Qt::AlignVCenter);
    auto* cell = new StepCell(s, row, {}, parent);
    auto card = std::make_shared<QPointer<QWidget>>();
    QObject::connect(cell, &QAbstractButton::clicked, cell, [&s, cell, note, card] {
        if (*card || !s.borrowed)
            return;
        *card = s.borrowed->openMarket(cell, Collectible(note));
    });
    return cell;
}

} // namespace

NoteStep::NoteStep(const ScreenServices& services, Note::Kind kind, std::optional<Note> picked,
                   std::function<void(std::optional<Note>)> pick, std::function<void()> choose, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* grid = new FlowGrid({.minimumColumn = 10, .columns = 2, .columnSpacing = 6, .rowSpacing = 6, .stretch = true});
    column->addLayout(grid);
    m_cells = steps::noteCells(services.sending.sayable(kind), noteorder::locked(kind, services.inventory.owned()),
                               picked, bool(choose));
    for (const steps::NoteCell& cell : m_cells) {
        StepCell* button = nullptr;
        switch (cell.kind) {
        case steps::NoteCell::Kind::nothing:
            button = sayNothing(services, cell.picked, this);
            break;
        case steps::NoteCell::Kind::sayable:
        {
            QWidget* row = emptyRow();
            auto* bubble = new NoteBubble(services.theme, services.texts, *cell.note, services.texts.language(),
                                          cell.picked, false, cell.room, row);
            static_cast<QHBoxLayout*>(row->layout())->addWidget(bubble, 1, Qt::AlignVCenter);
            button = new StepCell(services, row, {}, this);
            button->setText(bubble->text());  // its name; the bubble shows it
        }
            break;
        case steps::NoteCell::Kind::locked:
            button = lockedNote(services, *cell.note, this);
            break;
        }
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setToolTip(ToolTip::plain(steps::noteHelp(cell, services.texts)));
        if (cell.kind != steps::NoteCell::Kind::locked)
            connect(button, &QAbstractButton::clicked, this, [pick, note = cell.note] {
                if (pick)
                    pick(note);
            });
        if (cell.chooses)
            button->carryChoose(new ChooseButton(services.theme, services.texts, services.sound, choose));
        grid->addWidget(button);
        m_buttons.append(button);
    }
    m_hint = new PlainText(services.theme,
                           services.texts.rendered(
                               "The faint ones aren't yours yet: they're in the market (Your Vantel), or on the wheel."),
                           Fonts::ui(11), &Palette::tertiary, true, this);
    column->addWidget(m_hint);
    column->addStretch(1);
}
