#pragma once
#include "ui/PlainText.h"
#include "ui/SymbolIcon.h"
#include "ui/ThemedWidget.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// What a screen shows in place of what needs a server while none is set: an info mark and the
// notice, wrapped as it needs. The text can be selected, so the file's path can be copied.
class NoServerLine final : public ThemedWidget {
public:
    NoServerLine(const Theme& theme, const QString& text, const QFont& font, QWidget* parent = nullptr)
        : ThemedWidget(theme, parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        const qreal line = QFontMetricsF(font).height();
        const qreal size = std::round(line * 0.85);
        // The mark stands beside the first line, centred on it.
        auto* mark = new QVBoxLayout;
        mark->setContentsMargins(0, int(std::max<qreal>(0, std::round((line - size) / 2))), 0, 0);
        mark->addWidget(new SymbolIcon(theme, QStringLiteral("info.circle"), size, &Palette::accent, this));
        mark->addStretch(1);
        row->addLayout(mark);
        m_label = new PlainText(theme, text, font, &Palette::text, true, this);
        m_label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(m_label, 1);
    }

    void setText(const QString& text) { m_label->setText(text); }
    QString text() const { return m_label->text(); }
    PlainText* label() const { return m_label; }

private:
    PlainText* m_label;
};
