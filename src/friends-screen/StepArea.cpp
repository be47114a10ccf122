#include "friends-screen/StepArea.h"

#include "economy/Inventory.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/GiftStep.h"
#include "friends-screen/MoveStep.h"
#include "friends-screen/NoteStep.h"
#include "friends-screen/ScreenServices.h"
#include "friends/PersonRecord.h"
#include "ui/ScrollBars.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QWidget* stepView(const ScreenServices& services, ComposerModel& model, QWidget* parent)
{
    using composer::Mode;
    using composer::Step;
    const Mode mode = model.mode();
    switch (model.current()) {
    case Step::pick:
        if (mode == Mode::hello)
            return new MoveStep(services, model, parent);
        return new GiftStep(services, steps::giftFigure(model.person() ? model.person()->character : QString()),
                            model.gift(), [&model](Costume costume) { model.pickGift(costume); }, parent);
    case Step::note:
        if (mode == Mode::hello)
            return new NoteStep(services, Note::Kind::hello, model.helloNote(),
                                [&model](std::optional<Note> note) { model.setHelloNote(note); }, {}, parent);
        return new NoteStep(services, Note::Kind::gift, model.giftNote(),
                            [&model](std::optional<Note> note) { model.setGiftNote(note); },
                            [&model] { model.go(ComposerModel::defaultStep(Mode::gift)); }, parent);
    case Step::way:
    case Step::place:
        break;
    }
    return nullptr;
}

StepArea::StepArea(const ScreenServices& services, ComposerModel& model, QWidget* parent)
    : QWidget(parent), s(services), m_model(model), m_scroll(new QScrollArea(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    ScrollBars::follow(*m_scroll, s.theme);
    box->addWidget(m_scroll);
    // A change in the middle of a press (a chip picking its move) must not pull the chip from
    // under its own signal: the view is built anew once the event is done.
    auto queued = [this] { QMetaObject::invokeMethod(this, &StepArea::rebuild, Qt::QueuedConnection); };
    connect(&m_model, &ComposerModel::changed, this, queued);
    connect(&s.inventory, &Inventory::ownedChanged, this, queued);
    connect(&s.inventory, &Inventory::equippedChanged, this, queued);
    connect(&s.inventory, &Inventory::pricesChanged, this, queued);
    rebuild();
}

QWidget* StepArea::view() const
{
    QWidget* page = m_scroll->widget();
    return page && page->layout() && page->layout()->count() > 0 ? page->layout()->itemAt(0)->widget() : nullptr;
}

void StepArea::rebuild()
{
    const int scrolled = m_scroll->verticalScrollBar()->value();
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    if (QWidget* shown = stepView(s, m_model, page))
        column->addWidget(shown);
    column->addStretch(1);
    if (QWidget* old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(page);
    page->setAutoFillBackground(false);  // the card shows through
    m_scroll->verticalScrollBar()->setValue(scrolled);
}
