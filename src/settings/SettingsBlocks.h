#pragma once
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"
#include "text/Language.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

// The shapes every row of the settings card is made of.

// A title, with an attention mark before it when it warns, over an optional caption that keeps the
// height of its tallest alternative, so rows below never jump when the caption changes.
class SettingsLabel final : public ThemedWidget {
    Q_OBJECT
public:
    SettingsLabel(const Theme& theme, const QString& title, const std::optional<QString>& caption, bool warns,
                  QStringList captions = {}, QWidget* parent = nullptr);
    bool warns() const { return m_warns; }
    QString title() const;
    QString caption() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_warns;
    QWidget* m_badge = nullptr;
    QLabel* m_title;
    QLabel* m_caption = nullptr;
    QStringList m_captions;
};

// A label with its control beside it, or under it where the card is too narrow for both.
class SettingsRow final : public QWidget {
    Q_OBJECT
public:
    SettingsRow(SettingsLabel* label, QWidget* control, QWidget* parent = nullptr);
    bool sideBySide(int width) const;
    SettingsLabel* label() const { return m_label; }
    QWidget* control() const { return m_control; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize controlSize() const;

    SettingsLabel* m_label;
    QWidget* m_control;
};

// The settings card's switch: the whole row, label and the room before the switch included, takes
// the click, with the switch-on or switch-off chime of the value it had. It paints its own switch
// and is a kit button (kitButton), named after its row.
class SettingsToggle final : public QAbstractButton {
    Q_OBJECT
public:
    SettingsToggle(const Theme& theme, SettingsLabel* label, bool on, PressSound::Player player,
                   QWidget* parent = nullptr);
    SettingsLabel* label() const { return m_label; }
    class SwitchLook* look() const { return m_look; }
    static constexpr QSize switchSize{36, 21};
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const Theme& m_theme;
    SettingsLabel* m_label;
    PressSound::Player m_player;
    PressSound m_sound;  // the chime of leaving the value it has
    class SwitchLook* m_look = nullptr;
};

// A heading in small capitals over its rows.
class SettingsSection final : public QWidget {
    Q_OBJECT
public:
    SettingsSection(const Theme& theme, const QString& title, Language language, QWidget* parent = nullptr);
    void add(QWidget* row);

private:
    class QVBoxLayout* m_rows;
};

// Dims a row that matters only while another setting is on: disabled, drawn at 0.45, still
// showing its stored value.
void dim(QWidget* row, bool dimmed);
