#pragma once
#include "platform/Pasteboard.h"

#include <QStringList>

#include <optional>

namespace platform::fake {

// A clipboard that keeps what it was told: the text it holds, and each step in order.
class FakePasteboard final : public Pasteboard {
public:
    void clear() override
    {
        m_text.reset();
        m_steps.append(QStringLiteral("clear"));
    }
    void setText(const QString& text) override
    {
        m_text = text;
        m_steps.append(QStringLiteral("set ") + text);
    }
    const std::optional<QString>& text() const { return m_text; }
    const QStringList& steps() const { return m_steps; }

private:
    std::optional<QString> m_text;
    QStringList m_steps;
};

} // namespace platform::fake
