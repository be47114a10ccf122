#pragma once
#include <QImage>
#include <QWidget>

// An image drawn smoothly into a fixed square: app icons at the size a row wants.
class Picture final : public QWidget {
public:
    Picture(QImage image, int side, QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
