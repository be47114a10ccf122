#pragma once
#include "ui/ThemedWidget.h"

#include <QFont>

// An amount of points in monospaced digits beside a gold coin; with `room`, the amount sits
// right-aligned in a column as wide as that text, so the amounts of a list line up.
class CoinAmount final : public ThemedWidget {
public:
    CoinAmount(const Theme& theme, QString amount, qreal size, QFont::Weight weight = QFont::DemiBold,
               std::optional<QString> room = std::nullopt, QWidget* parent = nullptr);

    void setAmount(const QString& amount);
    qreal coinSize() const { return m_size * 1.05; }
    qreal gap() const { return m_size * 0.28; }
    qreal amountColumnWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_amount;
    qreal m_size;
    std::optional<QString> m_room;
    QFont m_font;
};
