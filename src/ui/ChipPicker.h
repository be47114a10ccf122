#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QFont>
#include <QList>
#include <QSet>
#include <QVariant>

class QAbstractButton;

// The app's segmented control: text chips in one capsule, one of them selected. Clicking an
// enabled chip reports its value through selected() (again for the chip already selected); the
// caller writes it back with setSelection().
class ChipPicker final : public ThemedWidget {
    Q_OBJECT
public:
    struct Option {
        QString label;
        QVariant value;
    };

    ChipPicker(const Theme& theme, QList<Option> options, QVariant selection, QList<QVariant> disabled = {},
               std::optional<QString> disabledHelp = std::nullopt, bool compact = false,
               PressSound::Player player = {}, QWidget* parent = nullptr);

    void setSelection(const QVariant& value);
    QVariant selection() const { return m_selection; }
    void setDisabled(const QList<QVariant>& disabled);

    bool isSelected(int index) const;  // never a disabled chip
    bool isDisabled(int index) const;
    QAbstractButton* chip(int index) const;
    // Every chip's label shows whole at the chips' current widths, shrunk no further than chips may.
    bool fits() const;
    // Some chip has given up its own padding: the labels stand close to each other and the edge.
    bool crowded() const;
    QStringList labels() const;

    QSize sizeHint() const override;

signals:
    void selected(const QVariant& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Chip;
    void refresh();

    QList<Option> m_options;
    QVariant m_selection;
    QList<QVariant> m_disabled;
    std::optional<QString> m_disabledHelp;
    bool m_compact;
    QList<Chip*> m_chips;
    ShapeCache m_shape;
};
