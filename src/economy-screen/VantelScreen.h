#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/KeptBeneath.h"
#include "text/Phrase.h"
#include "ui/ThemedWidget.h"

#include <QWidget>

class CollectionPanel;
class QHBoxLayout;
class QVBoxLayout;
class MascotStage;
class WheelStage;

// The your-mascot card: the mascot on its stage, the prize wheel (or darts) and the collection,
// side by side, 600 tall. Every opening starts afresh on the moves shelf with the wheel showing.
// Where the three do not fit side by side (a narrow window holds the card), the collection goes
// under the other two, and the card scrolls.
class VantelScreen final : public QWidget {
public:
    static Phrase title() { return Phrase("Your Vantel"); }
    static constexpr qreal width = 1100;

    explicit VantelScreen(const CardServices& services, QWidget* parent = nullptr);
    ~VantelScreen() override;
    // Where its views say they changed, for the prize's burst over them.
    ViewChanges& changes() { return m_changes; }
    MascotStage* stage() const { return m_stage; }
    WheelStage* wheel() const { return m_wheel; }
    CollectionPanel* collection() const { return m_collection; }
    // Whether the three columns stand side by side at `width`: the stage, the wheel at its least
    // and the collection, with the room between them.
    bool sideBySide(int width) const;
    bool isStacked() const { return m_stacked; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewChanges m_changes;
    CardServices m_services;  // the card's own copy: every view inside keeps a reference to it
    MascotStage* m_stage;
    WheelStage* m_wheel;
    CollectionPanel* m_collection;
    QHBoxLayout* m_row;
    QVBoxLayout* m_column;
    bool m_stacked = false;
};
