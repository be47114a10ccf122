#include "friends-screen/MoveStep.h"

#include "friends/FriendsSending.h"
#include "catalog/MascotAct.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/LockedChip.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/ScreenServices.h"
#include "friends-screen/StepCells.h"
#include "ui/ColorDot.h"
#include "ui/ContinuousCorners.h"
#include "ui/FlowGrid.h"
#include "ui/Fonts.h"
#include "ui/RarityColor.h"
#include "ui/SymbolIcon.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace {

ThemeColor moveColor(MascotAct act)
{
    const auto rarity = steps::moveRarity(act);
    return rarity ? ThemeColor(rarity::color(*rarity)) : ThemeColor(&Palette::tertiary);
}

QString moveTitle(const ScreenServices& s, MascotAct act)
{
    return Mascot::title(act, s.texts.language(), s.texts.translations(), s.texts.words());
}

// A title wraps onto two lines at the most.
void keepToTwoLines(QLabel* title)
{
    title->setMaximumHeight(2 * QFontMetrics(title->font()).lineSpacing());
}

StepCell* moveChip(const ScreenServices& s, ComposerModel& model, MascotAct act, bool picked, QWidget* parent)
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(10, 7, 10, 7);
    box->setSpacing(7);
    box->addWidget(new ColorDot(s.theme, moveColor(act), 7, row), 0, Qt::AlignVCenter);
    auto* title = new PlainText(s.theme, moveTitle(s, act), Fonts::ui(12.5, picked ? QFont::DemiBold : QFont::Medium),
                                &Palette::text, true, row);
    keepToTwoLines(title);
    box->addWidget(title, 1, Qt::AlignVCenter);
    if (steps::arrivesByItself(act))
        box->addWidget(new SymbolIcon(s.theme, QStringLiteral("macwindow"), 10, moveColor(act), row), 0,
                       Qt::AlignVCenter);
    if (picked)
        box->addSpacing(52);  // the title keeps clear of the choose button
    const Theme& theme = s.theme;
    auto* chip = new StepCell(s, row, [&theme, picked](QPainter& painter, const QRectF& area, bool hovering) {
        const Palette& palette = theme.palette();
        const Color fill = picked ? palette.accentSoft : hovering ? palette.track : palette.background;
        painter.fillPath(ContinuousCorners::rect(area, 9), theme.color(fill));
        const qreal line = picked ? 1.5 : 1;
        painter.strokePath(ContinuousCorners::insideStroke(area, 9, line),
                           QPen(theme.color(picked ? palette.accent : palette.border), line));
    }, parent);
    chip->setProperty("focusRadius", 9);
    chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    chip->setText(moveTitle(s, act));
    chip->setToolTip(ToolTip::plain(steps::moveHelp(act, s.texts)));
    QObject::connect(chip, &QAbstractButton::clicked, &model, [&model, act] { model.pickMove(act); });
    if (picked)
        chip->carryChoose(new ChooseButton(s.theme, s.texts, s.sound, [&model] {
            model.go(ComposerModel::defaultStep(model.mode()));
        }));
    return chip;
}

} // namespace

MoveStep::MoveStep(const ScreenServices& services, ComposerModel& model, QWidget* parent) : QWidget(parent)
{
    auto* grid = new FlowGrid({.minimumColumn = 150, .columns = 0, .columnSpacing = 6, .rowSpacing = 6, .stretch = true},
                              this);
    m_cells = steps::moveCells(services.sending.sendable(), services.sending.notYetSendable(), model.move());
    for (const steps::MoveCell& cell : m_cells) {
        QWidget* chip = nullptr;
        if (cell.locked) {
            auto* title = new PlainText(services.theme, moveTitle(services, cell.act), Fonts::ui(12.5, QFont::Medium),
                                        &Palette::tertiary, true);
            keepToTwoLines(title);
            chip = new LockedChip(services, Collectible(cell.act), steps::moveRarity(cell.act), title, this);
        } else {
            chip = moveChip(services, model, cell.act, cell.picked, this);
        }
        grid->addWidget(chip);
        m_chips.append(chip);
    }
}
