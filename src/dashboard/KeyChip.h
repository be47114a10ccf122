#pragma once
#include "ui/ThemedWidget.h"

#include <QFont>

// One key drawn as a small key cap with its label: a card-coloured cap over a 2 px edge in the
// border colour, outlined. The chip is at least `size` wide and high and grows with its label,
// which is never cut or wrapped. Shortcuts, top keys and the card of the day draw keys with it.
class KeyChip final : public ThemedWidget {
public:
    KeyChip(const Theme& theme, QString label, qreal size, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    // Short labels (up to two characters) in 12.5 pt, longer ones in 10.5 pt, semibold.
    static QFont font(const QString& label);
    // The chip's size for a label: 6 px each side of it, never below `size` either way.
    static QSizeF chipSize(const QString& label, qreal size);
    // Draws a chip into `rect` (the cap; its edge shows 2 px below), for views that paint many.
    static void paint(QPainter& painter, const QRectF& rect, const QString& label, const Theme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    qreal m_size;
};
