#pragma once
#include "ui/ThemedWidget.h"

// The place of a card or tab that is not built yet: a quiet card of the right size with its name,
// so the window's layout reads true until the real view takes its place.
class StandIn : public ThemedWidget {
public:
    StandIn(const Theme& theme, QString name, QSize size, bool framed = true, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return {0, m_size.height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QSize m_size;
    bool m_framed;
};
