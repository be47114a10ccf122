#pragma once
#include <QWidget>

class InterfaceText;
class KeyStore;
class Theme;
class TextLine;

// The typing-speed card: today's speed against the usual one, four figures, today's speed hour by
// hour, the last two weeks, and how speed is counted. It reads the store and redraws on its changes.
class TypingCard final : public QWidget {
public:
    static constexpr int width = 600;

    TypingCard(const Theme& theme, const KeyStore& store, const InterfaceText& texts, QWidget* parent = nullptr);

private:
    void rebuild();

    const Theme& m_theme;
    const KeyStore& m_store;
    const InterfaceText& m_texts;
    QWidget* m_body = nullptr;
};
