#pragma once
#include "activity/KeyNames.h"
#include "dashboard/KeyReplay.h"
#include "dashboard/Keyboard.h"
#include "ui/ThemedWidget.h"

#include <QHash>
#include <QPixmap>

#include <functional>
#include <optional>

class Fmt;
class HoverCardAnchor;
class KeyNames;
class KeyTooltip;
class Phrase;
class QVariantAnimation;
namespace platform {
class KeyLayout;
}

// The keyboard drawn in the user's shape (ISO or ANSI), every key filled by its heat. Hovering
// outlines the key under the pointer, shows its tooltip and reveals the counts on every pressed
// key; they fade out 1.5 s after the pointer leaves. A legend below explains the colours. Caps are
// painted once into a pixmap kept until counts, size, peak or colours change; the labels alone are
// repainted while the counts fade in and out.
class KeyboardHeatmap final : public ThemedWidget {
public:
    struct Services {
        const KeyNames& names;
        const platform::KeyLayout* layout = nullptr;  // none: the ANSI board
        const Fmt& fmt;
        std::function<QString(const Phrase&)> render;
        KeyReplay::Later later;  // the hide delay
        std::function<QString(const QString&)> lower = {};  // the window's lower-casing; none: as named
    };
    KeyboardHeatmap(const Theme& theme, Services services, QWidget* parent = nullptr);

    void setCounts(QHash<qint64, qint64> counts, std::optional<qint64> scale);
    const QHash<qint64, qint64>& counts() const { return m_counts; }

    // The board's rectangle in the widget (15 : 5.6), above the legend.
    QRectF board() const;
    double unit() const { return board().width() / 15; }
    bool isIso() const;
    std::optional<int> hovered() const { return m_hovered; }
    bool showsCounts() const { return m_showsCounts; }
    double reveal() const { return m_reveal; }
    const KeyTooltip* tooltip() const { return m_tooltip; }
    bool tooltipShown() const;
    QString legendText() const;

    // When true, the board takes the height it is given (shrinking) instead of its own.
    void setFillsHeight(bool fills);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return !m_fillsHeight; }
    int heightForWidth(int width) const override;

    // What the pointer does, also for tests.
    void hoverAt(QPointF point);
    void leave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString shown(const QString& text) const { return m_s.lower ? m_s.lower(text) : text; }
    const std::vector<KeySpot>& spots() const;
    qint64 peak() const;
    bool dark() const;
    void paintCaps(QPainter& painter, const QRectF& board);
    void paintLabels(QPainter& painter, const QRectF& board) const;
    void paintLegend(QPainter& painter, const QRectF& area) const;
    void showTooltip();
    void animateReveal(double to, int ms);

    Services m_s;
    QHash<qint64, qint64> m_counts;
    std::optional<qint64> m_scale;
    std::optional<int> m_hovered;
    bool m_showsCounts = false;
    double m_reveal = 0;
    quint64 m_hide = 0;  // the pending hide; a newer hover or leave makes it stale
    bool m_fillsHeight = false;
    QVariantAnimation* m_animation;
    HoverCardAnchor* m_anchor;
    KeyTooltip* m_tooltip;
    // The caps layer and what it was drawn for.
    struct CapsKey {
        QHash<qint64, qint64> counts;
        double unit = 0;
        qint64 peak = 0;
        bool dark = false, iso = false;
        QString palette;
        qreal ratio = 1;
        bool operator==(const CapsKey&) const = default;
    };
    std::optional<CapsKey> m_capsKey;
    QPixmap m_caps;
};
