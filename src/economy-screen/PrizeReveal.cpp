#include "economy-screen/PrizeReveal.h"

#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotViewModel.h"
#include "mascot/Portraits.h"
#include "motion/LayerPainter.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "ui/Buttons.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/ModalLayer.h"
#include "ui/PlainText.h"
#include "catalog/Rarity.h"
#include "ui/SoftShadow.h"
#include "ui/Transition.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The prize's picture in its 92-point square.
class RevealPicture final : public ThemedWidget {
public:
    RevealPicture(const CardServices& services, const Collectible& prize, std::function<MascotCharacter()> character,
                  QWidget* parent)
        : ThemedWidget(services.theme, parent), s(services), m_prize(prize), m_character(std::move(character))
    {
        setFixedSize(92, 92);
        connect(&s.inventory, &Inventory::changed, this, qOverload<>(&QWidget::update));
        connect(&s.inventory, &Inventory::equippedChanged, this, qOverload<>(&QWidget::update));
        connect(&s.defaults, &platform::Defaults::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The figure stands still on the card, under the stage's figure acting beside it and the
        // burst's frames over it, each of which repaints it: it is drawn once and kept, where drawn
        // live at each of them its tall fills went to Qt's pool.
        const QColor colour = theme().color(rarityColour(m_prize.rarity()));
        m_kept.paint(*this, drawn(colour), [&](QPainter& painter) { paintPicture(painter, colour); });
    }

private:
    // What the picture is drawn from: the stored settings change about once a second with the user
    // at the keys, and the picture is drawn anew only when what it shows has changed.
    struct Drawn {
        QRgb colour = 0;
        MascotCharacter character{};
        QList<Costume> worn;
        const Palette* palette = nullptr;
        Shade shade = Shade::light;
        bool operator==(const Drawn&) const = default;
    };
    Drawn drawn(const QColor& colour) const
    {
        Drawn out{colour.rgba(), m_character(), {}, &theme().palette(), theme().shade()};
        if (prizereveal::look(m_prize).picture == prizereveal::Picture::portrait)
            out.worn = MascotViewModel::worn(s.inventory);
        return out;
    }

    void paintPicture(QPainter& painter, const QColor& colour) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const prizereveal::Look look = prizereveal::look(m_prize);
        const QSizeF size(92, 92);
        switch (look.picture) {
        case prizereveal::Picture::symbol: {
            QString symbol = look.symbol;
            if (const auto* costume = std::get_if<Costume>(&m_prize.payload()))
                symbol = costume->symbol();
            const QRectF box(22, 22, 48, 48);
            painter.drawImage(box, Icons::render(symbol, box.size(), colour, devicePixelRatioF()));
            break;
        }
        case prizereveal::Picture::mascot: {
            MascotCanvas canvas;
            canvas.state = Portraits::state(MascotState::Mood::celebrating);
            if (const auto* character = std::get_if<MascotCharacter>(&m_prize.payload())) {
                canvas.character = *character;
            } else {
                canvas.character = m_character();
                canvas.costumes = {std::get<Costume>(m_prize.payload())};
            }
            canvas.paint(painter, size, theme().palette(), theme().shade());
            break;
        }
        case prizereveal::Picture::portrait: {
            EntrancePortrait portrait;
            portrait.entrance = std::get<Entrance>(m_prize.payload());
            portrait.character = m_character();
            portrait.costumes = MascotViewModel::worn(s.inventory);
            portrait.paint(painter, size, theme().palette(), theme().shade());
            break;
        }
        }
    }

    const CardServices& s;
    Collectible m_prize;
    std::function<MascotCharacter()> m_character;
    KeptPicture<Drawn> m_kept;
};

QLabel* revealLabel(const Theme& theme, const QString& text, const QFont& font, ThemeColor colour, QWidget* parent)
{
    auto* label = new PlainText(theme, text, font, colour, false, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

PrizeReveal::PrizeReveal(const CardServices& services, Collectible prize, std::function<void()> close, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_prize(std::move(prize)), m_close(std::move(close))
{
    // Over the wheel in the sheet, Escape closes the prize and leaves the sheet open.
    setProperty(ModalLayer::takesEscape, true);
    const Theme& theme = s.theme;
    const QColor colour = theme.color(rarityColour(m_prize.rarity()));
    auto* column = new QVBoxLayout(this);
    // The card's padding, inside the room its shadow takes around it.
    column->setContentsMargins(60, 52, 60, 58);
    column->setSpacing(10);

    auto* badge = revealLabel(theme, s.texts.rendered(Phrase("New!")),
                              Fonts::ui(12, QFont::Black, Fonts::Design::rounded), Color{0xFFFFFF, 0xFFFFFF}, this);
    badge->setObjectName(QStringLiteral("badge"));
    badge->setContentsMargins(10, 3, 10, 3);
    badge->setAutoFillBackground(false);
    badge->setStyleSheet(QStringLiteral("QLabel#badge { background: %1; border-radius: 10px; }").arg(colour.name()));
    column->addWidget(badge, 0, Qt::AlignHCenter);

    m_picture = new RevealPicture(s, m_prize, [this] { return character(); }, this);
    m_picture->setObjectName(QStringLiteral("picture"));
    column->addWidget(m_picture, 0, Qt::AlignHCenter);

    const QString title = m_prize.title(s.texts.language(), s.texts.translations(), s.texts.words());
    column->addWidget(
        revealLabel(theme, title, Fonts::ui(24, QFont::Bold, Fonts::Design::rounded), &Palette::text, this));

    QString kind;
    if (const auto* character = std::get_if<MascotCharacter>(&m_prize.payload()))
        kind = Mascot::kind(*character, s.defaults, s.texts.translations(), s.texts.words());
    const QString line = rarity::name(m_prize.rarity(), s.texts) + QStringLiteral(" · ")
                         + s.texts.rendered(prizereveal::kindText(m_prize, kind));
    column->addWidget(revealLabel(theme, line, Fonts::ui(13, QFont::Medium), rarityColour(m_prize.rarity()), this));

    if (const auto explanation = prizereveal::look(m_prize).explanation) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        auto* mark = new QLabel(this);
        mark->setPixmap(QPixmap::fromImage(Icons::render(QStringLiteral("macwindow"), {12, 12},
                                                         theme.color(theme.palette().secondary), devicePixelRatioF())));
        auto* text = revealLabel(theme, s.texts.rendered(*explanation), Fonts::ui(12, QFont::Medium), &Palette::secondary,
                                 this);
        text->setWordWrap(true);
        row->addWidget(mark, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        column->addLayout(row);
    }

    m_row = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_row);
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(8);
    column->addWidget(m_row, 0, Qt::AlignHCenter);
    rebuildButtons();

    // The card grows in and out from one picture of it (it stands still inside); the theme, the
    // wallet and the settings it follows change what it shows without an event of its own.
    const auto shownChanged = [this] { Transition::changed(this); };
    connect(&theme, &Theme::changed, this, shownChanged);
    connect(&s.inventory, &Inventory::changed, this, shownChanged);
    connect(&s.inventory, &Inventory::equippedChanged, this, shownChanged);
    connect(&s.defaults, &platform::Defaults::changed, this, shownChanged);
    connect(&s.inventory, &Inventory::changed, this, &PrizeReveal::rebuildButtons);
    connect(&s.inventory, &Inventory::equippedChanged, this, &PrizeReveal::rebuildButtons);
    connect(&s.defaults, &platform::Defaults::changed, this, &PrizeReveal::rebuildButtons);
}

MascotCharacter PrizeReveal::character() const
{
    return MascotViewModel::shown(s.defaults, s.inventory);
}

prizereveal::Context PrizeReveal::context() const
{
    prizereveal::Context out;
    out.character = character();
    out.entrance = s.defaults.string(QStringLiteral("friendsEntrance")).value_or(QStringLiteral("beam"));
    if (const auto* costume = std::get_if<Costume>(&m_prize.payload())) {
        const auto worn = s.inventory.equipped().find(costume->slot());
        out.worn = worn != s.inventory.equipped().end() && worn->second == *costume;
    }
    out.playingMove = m_playingMove;
    return out;
}

QList<prizereveal::Button> PrizeReveal::buttons() const
{
    return prizereveal::buttons(m_prize, context());
}

void PrizeReveal::rebuildButtons()
{
    // A change of the wallet or the settings that leaves the buttons as they were (the points a
    // spin takes and gives, most of all) leaves them be: new ones are laid out and drawn afresh.
    const QList<prizereveal::Button> wanted = buttons();
    QStringList labels;
    for (const prizereveal::Button& button : wanted)
        labels.append(s.texts.rendered(button.label));
    if (!m_buttonWidgets.isEmpty() && wanted == m_built && labels == m_builtLabels)
        return;
    m_built = wanted;
    m_builtLabels = labels;
    qDeleteAll(m_buttonWidgets);
    m_buttonWidgets.clear();
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const prizereveal::Button& button = wanted[i];
        auto* pill = new PillButton(s.theme, labels[i], button.prominent, button.sound, s.sound, m_row);
        pill->setEnabled(button.enabled);
        pill->setLeadingSymbol(button.symbol, button.animated ? &s.clock : nullptr);
        const prizereveal::Action action = button.action;
        connect(pill, &QAbstractButton::clicked, this, [this, action] { act(action); });
        m_row->layout()->addWidget(pill);
        m_buttonWidgets.append(pill);
    }
}

void PrizeReveal::act(prizereveal::Action action)
{
    using prizereveal::Action;
    const Rarity rarity = m_prize.rarity();
    switch (action) {
    case Action::play: {
        const auto move = std::get<MascotAct>(m_prize.payload());
        if (s.effects.act)
            s.effects.act(move, rarity);
        m_playingMove = true;
        rebuildButtons();
        s.later(std::chrono::milliseconds(std::llround(prizereveal::playingSeconds(move) * 1000)), [this, alive = m_alive] {
            if (!*alive)
                return;
            m_playingMove = false;
            rebuildButtons();
        });
        break;
    }
    case Action::wear: {
        const auto costume = std::get<Costume>(m_prize.payload());
        s.inventory.wear(costume, costume.slot());
        const auto worn = s.inventory.equipped().find(costume.slot());
        if (worn != s.inventory.equipped().end() && worn->second == costume && s.effects.act)
            if (const auto happy = s.inventory.happyMove(s.random))
                s.effects.act(*happy, std::nullopt);
        break;
    }
    case Action::takeOff: s.inventory.wear(std::nullopt, std::get<Costume>(m_prize.payload()).slot()); break;
    case Action::become: {
        const auto chosen = std::get<MascotCharacter>(m_prize.payload());
        if (s.babble)
            s.babble(prizereveal::name(chosen) + QLatin1Char('!'), chosen);
        s.defaults.set(platform::keys::mascot, Mascot::rawValue(chosen));
        break;
    }
    case Action::arrive:
        s.defaults.set(QStringLiteral("friendsEntrance"), std::get<Entrance>(m_prize.payload()).rawValue());
        break;
    case Action::close:
        setProperty(ModalLayer::takesEscape, false);  // on its way out: the next Escape is the sheet's
        if (m_close)
            m_close();
        break;
    }
}

void PrizeReveal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        ThemedWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    act(prizereveal::Action::close);
}

namespace {

constexpr qreal revealCorner = 22;

QRectF cardBox(const QRect& rect)
{
    return QRectF(rect).adjusted(30, 30, -30, -36);
}

} // namespace

QRegion PrizeReveal::opaqueArea() const
{
    return ContinuousCorners::solidMiddle(cardBox(rect()).toAlignedRect(), revealCorner);
}

void PrizeReveal::paintEvent(QPaintEvent*)
{
    // The card stands still under its picture and buttons, which change now and then, and under the
    // burst's frames while it grows in: it is drawn once and kept.
    const QColor colour = theme().color(rarityColour(m_prize.rarity()));
    const QColor card = role(&Palette::card);
    const QImage& ground = m_ground.picture(size(), devicePixelRatioF(), {colour.rgba(), card.rgba()},
                                            [&](QPainter& painter) { paintGround(painter, colour, card); });
    QPainter painter(this);
    motion::drawInStrips(painter, QRectF(rect()), ground);
}

void PrizeReveal::paintGround(QPainter& painter, const QColor& colour, const QColor& card)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = cardBox(rect());
    SoftShadow shadow(26, {0, 6}, 0.5);
    shadow.setColor(colour);
    shadow.paint(painter, box, revealCorner, devicePixelRatioF());
    const QPainterPath shape = ContinuousCorners::rect(box, revealCorner);
    painter.fillPath(shape, card);
    QRadialGradient glow(QPointF(box.center().x(), box.top()), 220);
    QColor top = colour;
    top.setAlphaF(0.28f);
    glow.setColorAt(0, top);
    glow.setColorAt(1, Qt::transparent);
    painter.fillPath(shape, glow);
    QColor edge = colour;
    edge.setAlphaF(0.7f);
    painter.strokePath(ContinuousCorners::insideStroke(box, revealCorner, 2), QPen(edge, 2));
}
