#include "ui/ChipPicker.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

// One chip: a stock button the kit's style draws, which dims to 80 % while pressed and flips at
// press-down.
class ChipPicker::Chip final : public QPushButton {
public:
    Chip(const ChipPicker& picker, int index, PressSound::Player player)
        : QPushButton(const_cast<ChipPicker*>(&picker)), m_picker(picker), m_index(index),
          m_sound(Chime::flip, std::move(player)), m_bold(Fonts::ui(picker.m_compact ? 11.5 : 12, QFont::DemiBold))
    {
        KitStyle::dress(this, picker.theme(), KitStyle::Kind::chip);
        setFont(Fonts::ui(picker.m_compact ? 11.5 : 12, QFont::Normal));
        setText(picker.m_options[index].label);
        // Never wider than its text wants; squeezed (a long language in a narrow panel), it gives up
        // its padding and then shrinks its text a little rather than cut it.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        kitButton(this, m_sound);
    }

    qreal sidePadding() const { return m_picker.m_compact ? 7 : 10; }
    static constexpr qreal squeezedPadding = 3;

    bool fits() const { return TextFit::fits(m_bold, text(), width(), KitStyle::chipMinimumScale); }

    QSize sizeHint() const override
    {
        // Laid out in the bold weight, so selecting a chip never changes its width.
        return {int(std::ceil(TextFit::width(m_bold, text()) + 2 * sidePadding())),
                int(TextFit::lineHeight(m_bold) + 8)};
    }
    QSize minimumSizeHint() const override
    {
        return {int(std::ceil(TextFit::width(m_bold, text()) * KitStyle::chipMinimumScale + 2 * squeezedPadding)),
                sizeHint().height()};
    }

protected:
    bool hitButton(const QPoint& pos) const override
    {
        m_shape.update(rect(), ShapeCache::capsule);
        return m_shape.fill().contains(QPointF(pos) + QPointF(0.5, 0.5));
    }

    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        option->state.setFlag(QStyle::State_On, m_picker.isSelected(m_index));  // the picker's choice
        // Drawn off only where the picker turns this chip off: chips of a picker switched off as a
        // whole keep their colours.
        option->state.setFlag(QStyle::State_Enabled, !m_picker.isDisabled(m_index));
    }

private:
    const ChipPicker& m_picker;
    int m_index;
    PressSound m_sound;
    QFont m_bold;
    mutable ShapeCache m_shape;
};

ChipPicker::ChipPicker(const Theme& theme, QList<Option> options, QVariant selection, QList<QVariant> disabled,
                       std::optional<QString> disabledHelp, bool compact, PressSound::Player player, QWidget* parent)
    : ThemedWidget(theme, parent), m_options(std::move(options)), m_selection(std::move(selection)),
      m_disabled(std::move(disabled)), m_disabledHelp(std::move(disabledHelp)), m_compact(compact)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(compact ? 2 : 4);
    for (int i = 0; i < m_options.size(); ++i) {
        auto* chip = new Chip(*this, i, player);
        connect(chip, &QAbstractButton::clicked, this, [this, i] { emit selected(m_options[i].value); });
        row->addWidget(chip);
        m_chips << chip;
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

void ChipPicker::setSelection(const QVariant& value)
{
    m_selection = value;
    refresh();
}

void ChipPicker::setDisabled(const QList<QVariant>& disabled)
{
    m_disabled = disabled;
    refresh();
}

bool ChipPicker::isDisabled(int index) const
{
    return index >= 0 && index < m_options.size() && m_disabled.contains(m_options[index].value);
}

bool ChipPicker::isSelected(int index) const
{
    return index >= 0 && index < m_options.size() && !isDisabled(index) && m_options[index].value == m_selection;
}

QAbstractButton* ChipPicker::chip(int index) const
{
    return m_chips.value(index);
}

void ChipPicker::refresh()
{
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool disabled = isDisabled(i);
        m_chips[i]->setEnabled(!disabled);
        m_chips[i]->setToolTip(disabled && m_disabledHelp ? ToolTip::plain(*m_disabledHelp) : QString());
        m_chips[i]->update();
    }
}

bool ChipPicker::crowded() const
{
    return std::any_of(m_chips.cbegin(), m_chips.cend(),
                       [](const Chip* chip) { return chip->width() + 1 < chip->sizeHint().width(); });
}

bool ChipPicker::fits() const
{
    return std::all_of(m_chips.cbegin(), m_chips.cend(), [](const Chip* chip) { return chip->fits(); });
}

QStringList ChipPicker::labels() const
{
    QStringList out;
    for (const Option& option : m_options)
        out << option.label;
    return out;
}

QSize ChipPicker::sizeHint() const
{
    return layout()->sizeHint();
}

void ChipPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_shape.update(rect(), ShapeCache::capsule);
    painter.fillPath(m_shape.fill(), role(&Palette::card));
    painter.setPen(QPen(role(&Palette::border), 1.0));
    painter.drawPath(m_shape.outline());
}
