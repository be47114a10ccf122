#pragma once
#include "ui/ThemedWidget.h"

#include <optional>

class TextLine;

// One line of a header card: the title, an optional small note after it ("· 3.5K"), and the value
// at the far end in its own colour. Texts are shown as given, on one line.
class DetailRow final : public ThemedWidget {
public:
    DetailRow(const Theme& theme, const QString& title, const std::optional<QString>& note, const QString& value,
              ThemeColor valueColor, QWidget* parent = nullptr);

    void set(const std::optional<QString>& note, const QString& value);
    QString title() const;
    std::optional<QString> note() const;
    QString value() const;

protected:
    // A row too narrow for all three lets the note go first, then shrinks title and value a little.
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    TextLine* m_title;
    TextLine* m_note;
    TextLine* m_value;
    bool m_hasNote = false;
};
