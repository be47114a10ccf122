#pragma once
#include <QImage>
#include <QWidget>

// A round orange badge with an exclamation mark: the same in every palette and appearance.
class AttentionBadge final : public QWidget {
public:
    explicit AttentionBadge(qreal size = 16, QWidget* parent = nullptr);
    qreal markSize() const { return m_size * 0.58; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_size;
    QImage m_mark;
};
