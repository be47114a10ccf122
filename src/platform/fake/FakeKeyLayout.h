#pragma once
#include "platform/KeyLayout.h"

namespace platform::fake {

class FakeKeyLayout final : public KeyLayout {
    Q_OBJECT
public:
    using KeyLayout::KeyLayout;

    QHash<int, QString> characters() const override
    {
        ++reads;
        return m_characters;
    }
    bool isIso() const override { return m_iso; }
    QHash<int, QString> keyNames() const override { return m_names; }
    void setKeyNames(QHash<int, QString> names) { m_names = std::move(names); }

    // Selecting another layout.
    void setLayout(QHash<int, QString> characters, bool iso = false)
    {
        m_characters = std::move(characters);
        m_iso = iso;
        emit changed();
    }

    mutable int reads = 0;

private:
    QHash<int, QString> m_characters;
    QHash<int, QString> m_names;
    bool m_iso = false;
};

} // namespace platform::fake
