#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/SoftShadow.h"
#include "ui/ThemedWidget.h"

#include <QFont>
#include <QImage>

// The toast line: a check mark and one line of text on a card-coloured capsule with a soft shadow.
// The widget reaches beyond the capsule by the shadow's reach; it never takes a click.
class ModalToast final : public ThemedWidget {
public:
    explicit ModalToast(const Theme& theme, QWidget* parent = nullptr);

    void setText(const QString& text);  // shown as plain text
    QString text() const { return m_text; }
    void setOpacity(qreal opacity);

    QSizeF capsuleSize() const;
    QMarginsF shadowMargins() const;   // from the widget's edge to the capsule
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    qreal m_opacity = 1;
    SoftShadow m_shadow{10, {0, 3}, 0.10};
    ShapeCache m_shape;
    QImage m_icon;
    QRgb m_tint = 0;
};
