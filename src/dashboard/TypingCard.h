#pragma once
#include <QWidget>

class InterfaceText;
class KeyHistory;
class Theme;
class TextLine;

// The typing-speed card: today's speed against the usual one, four figures, today's speed hour by
// hour, the last two weeks, and how speed is counted. It reads the store and redraws on its changes.
class TypingCard final : public QWidget {
public:
    static constexpr int width = 600;

    TypingCard(const Theme& theme, const KeyHistory& history, const InterfaceText& texts, QWidget* parent = nullptr);

private:
    void rebuild();

    const Theme& m_theme;
    const KeyHistory& m_history;
    const InterfaceText& m_texts;
    QWidget* m_body = nullptr;
};
