#pragma once
#include "dashboard/MeterLook.h"
#include "ui/ThemedWidget.h"

class AppModel;
class InterfaceText;

// The tiredness capsule of the mascot header: rising or resting, a short bar, the rested-start
// leaf and the level in percent. It reads the model and redraws on its changes; it never writes.
class TirednessMeter final : public ThemedWidget {
public:
    TirednessMeter(const Theme& theme, AppModel& model, int breakMinutes, const InterfaceText& texts,
                   QWidget* parent = nullptr);

    const MeterLook& look() const { return m_look; }
    // Draws a reading; the model's changes bring their own.
    void show(const MeterLook& look);
    QSize sizeHint() const override;

    // The parts' places, for drawing and for the help texts.
    struct Layout {
        QRectF label, bar, leaf, percent;
    };
    Layout layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void reread();

    AppModel& m_model;
    int m_breakMinutes;
    const InterfaceText& m_texts;
    MeterLook m_look;
    QString m_label, m_percent, m_help, m_leafHelp;
    QFont m_labelFont, m_percentFont, m_leafFont;
};
