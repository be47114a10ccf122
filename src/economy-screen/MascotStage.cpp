#include "economy-screen/MascotStage.h"

#include "economy-screen/CollectionShelves.h"
#include "economy-screen/MarketViews.h"
#include "economy-screen/PickerLists.h"
#include "economy-screen/PrizeRevealLook.h"
#include "economy/SpinFigures.h"
#include "economy-screen/WheelViews.h"
#include "economy-screen/WatchPill.h"
#include "catalog/Collectible.h"
#include "economy/Inventory.h"
#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotView.h"
#include "mascot/MascotViewModel.h"
#include "mascot/Portraits.h"
#include "motion/LayerPainter.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "ui/Bar.h"
#include "ui/WrappedLines.h"
#include "ui/Buttons.h"
#include "ui/CapsLabel.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/KeptPicture.h"
#include "ui/PopupPlace.h"
#include "catalog/Rarity.h"
#include "ui/ScrollBars.h"
#include "ui/ServerSetting.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"
#include "ui/MotionViews.h"
#include "ui/Transition.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

#include <array>

namespace {

TextLine* stageLabel(const CardServices& s, const QString& text, const QFont& font, ThemeColor colour, QWidget* parent,
                     qreal opacity = 1)
{
    auto* label = new TextLine(s.theme, text, font, colour, parent);
    label->setOpacity(opacity);
    return label;
}

// A still picture of a character, 26 points, grey and faint when locked.
class CharacterChip final : public ThemedWidget {
public:
    CharacterChip(const Theme& theme, MascotCharacter character, bool locked, QWidget* parent)
        : ThemedWidget(theme, parent), m_character(character), m_locked(locked)
    {
        setFixedSize(26, 26);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        MascotCanvas canvas;
        canvas.character = m_character;
        canvas.state = Portraits::state(MascotState::Mood::calm);
        QImage image = canvas.image({26, 26}, devicePixelRatioF(), theme().palette(), theme().shade());
        QPainter painter(this);
        if (m_locked) {
            // The locked look: no colour, and faint.
            QImage grey = image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < grey.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
                const auto* alpha = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < grey.width(); ++x) {
                    const int a = qAlpha(alpha[x]);
                    const int g = qGray(line[x]) * a / 255;
                    line[x] = qRgba(g, g, g, a);
                }
            }
            grey.setDevicePixelRatio(image.devicePixelRatio());
            painter.setOpacity(0.4);
            image = grey;
        }
        painter.drawImage(QPointF(0, 0), image);
    }

private:
    MascotCharacter m_character;
    bool m_locked;
};

// A row of an item not owned yet: its label in the locked look, and its price; a tap opens the
// item's market card below it.
QWidget* lockedRow(const CardServices& s, const Collectible& item, QWidget* label, QWidget* parent)
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(8, 5, 8, 5);
    box->setSpacing(10);
    label->setParent(row);
    box->addWidget(label);
    box->addStretch(1);
    box->addSpacing(6);
    if (QWidget* tag = offerTagFor(s, item, row))
        box->addWidget(tag);
    auto* buyable = new Buyable(s, item, row, parent);
    buyable->setObjectName(item.id());
    buyable->setToolTip(ToolTip::plain(shelves::marketTooltip(item.rarity(), s.texts)));
    return buyable;
}

// The part of a picker below its own rows: the locked rows in a scroll area at most 220 tall, and
// where the rest come from.
void addLocked(const CardServices& s, QVBoxLayout* column, QWidget* parent, const QList<QWidget*>& rows)
{
    if (rows.isEmpty())
        return;
    auto* list = new QWidget;
    auto* stack = new QVBoxLayout(list);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    for (QWidget* row : rows)
        stack->addWidget(row);
    auto* scroll = new QScrollArea(parent);
    ScrollBars::holdSeeThrough(*scroll, list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setMaximumHeight(220);
    ScrollBars::follow(*scroll, s.theme);
    scroll->setMinimumHeight(std::min(220, list->sizeHint().height()));
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    column->addWidget(scroll);
    auto* note = new QLabel(s.texts.rendered(Phrase("The rest are in the market, or on the wheel.")), parent);
    note->setTextFormat(Qt::PlainText);
    note->setFont(Fonts::ui(11.5));
    note->setStyleSheet(QStringLiteral("color: %1").arg(s.theme.color(s.theme.palette().tertiary).name()));
    note->setWordWrap(true);
    note->setContentsMargins(8, 6, 8, 0);
    column->addWidget(note);
}

QWidget* heading(const CardServices& s, const QString& text, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 0, 8, 4);
    row->addWidget(new CapsLabel(s.theme, text, s.texts.language(), box));
    return box;
}

// A row of the pickers: a name, the picture before it when given, the rarity tag after it.
QWidget* rowContent(const CardServices& s, QWidget* picture, const QString& name, bool chosen,
                    std::optional<Rarity> rarity, QWidget* parent)
{
    auto* content = new QWidget(parent);
    auto* box = new QHBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    if (picture) {
        picture->setParent(content);
        box->addWidget(picture);
    }
    box->addWidget(stageLabel(s, name, Fonts::ui(13, chosen ? QFont::DemiBold : QFont::Normal),
                              chosen ? &Palette::accent : &Palette::text, content));
    box->addStretch(1);
    if (rarity)
        box->addWidget(new RarityTag(s, *rarity, content));
    // The row's own margins inside the picker's 240 points, so the tag sits at the trailing edge.
    content->setMinimumWidth(240 - 2 * 10 - 2 * 8);
    return content;
}

// The stage card: the light, the floor and the mascot, or the chosen way in.
class StageCard final : public ThemedWidget {
public:
    explicit StageCard(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent) { setFixedHeight(300); }

    // The card's ground, also what the live mascot keeps a picture of to stand on.
    void paintCard(QPainter& painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        const QPainterPath shape = ContinuousCorners::rect(box, 18);
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, role(&Palette::accentSoft));
        fill.setColorAt(1, role(&Palette::card));
        painter.fillPath(shape, fill);
        QColor accent = role(&Palette::accent);
        QRadialGradient light(QPointF(box.width() * 0.5, box.height() * 0.25), 170);
        accent.setAlphaF(0.28f);
        light.setColorAt(0, accent);
        light.setColorAt(1, Qt::transparent);
        painter.fillPath(shape, light);
        accent.setAlphaF(0.18f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(box.center().x() - 85, box.bottom() - 18 - 26, 170, 26));
        painter.strokePath(ContinuousCorners::insideStroke(box, 18, 1), QPen(role(&Palette::border), 1));
    }

    // The live mascot lays the card down from its kept picture under each of its frames, instead
    // of the card's gradients being filled anew beneath it.
    void standOn(MascotView* mascot)
    {
        m_mascot = mascot;
        mascot->setGround([this, mascot](QPainter& painter) {
            painter.translate(-QPointF(mascot->mapTo(this, QPoint(0, 0))));
            paintCard(painter);
        });
        connect(&theme(), &Theme::changed, mascot, &MascotView::groundChanged);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Its gradients are drawn once and kept: a burst over the card repaints it on every frame.
        const std::array<QRgb, 4> colours{role(&Palette::accentSoft).rgba(), role(&Palette::card).rgba(),
                                          role(&Palette::accent).rgba(), role(&Palette::border).rgba()};
        const QImage& picture = m_picture.picture(size(), devicePixelRatioF(), colours,
                                                  [this](QPainter& kept) { paintCard(kept); });
        QPainter painter(this);
        motion::drawInStrips(painter, QRectF(rect()), picture);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        ThemedWidget::resizeEvent(event);
        if (m_mascot)
            m_mascot->groundChanged();
    }

private:
    QPointer<MascotView> m_mascot;
    KeptPicture<std::array<QRgb, 4>> m_picture;
};

// A still mascot or way-in picture standing on the stage. The way in's portrait belongs to the
// stored way in: when another one is chosen, the old picture fades out as the new one fades in.
class StagePicture final : public ThemedWidget {
public:
    StagePicture(const CardServices& services, bool way, QWidget* parent)
        : ThemedWidget(services.theme, parent), s(services), m_way(way),
          m_stored(services.defaults.get(platform::keys::friendsEntrance)),
          m_change(new MovingValue(1, [this] { changeStep(); }, this))
    {
        setFixedSize(way ? 230 : 136, way ? 230 : 136);
        connect(&s.inventory, &Inventory::changed, this, qOverload<>(&QWidget::update));
        connect(&s.defaults, &platform::Defaults::changed, this, [this] {
            const QString stored = s.defaults.get(platform::keys::friendsEntrance);
            if (m_way && stored != m_stored) {
                m_stored = stored;
                const Motion motion = onScreen(this, MascotStage::swapMotion());
                if (motion.curve != Motion::Curve::instant) {
                    m_before = picture();
                    m_change->moveTo(0, Motion::instant());
                }
                m_change->moveTo(1, motion);
            }
            update();
        });
    }
    MovingValue* change() const { return m_change; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const MascotCharacter character = MascotViewModel::shown(s.defaults, s.inventory);
        if (m_way) {
            const qreal t = std::clamp(m_change->value(), 0.0, 1.0);
            if (t < 1 && !m_before.isNull()) {
                painter.setOpacity(1 - t);
                painter.drawImage(QPointF(0, 0), m_before);
                painter.setOpacity(t);
            }
            paintPortrait(painter);
            return;
        }
        MascotCanvas canvas;
        canvas.character = character;
        canvas.state = Portraits::state(MascotState::Mood::calm);
        canvas.costumes = MascotViewModel::worn(s.inventory);
        canvas.paint(painter, size(), theme().palette(), theme().shade());
    }

private:
    void paintPortrait(QPainter& painter)
    {
        EntrancePortrait portrait;
        portrait.entrance = m_shown = s.inventory.entrance(s.defaults);
        portrait.character = MascotViewModel::shown(s.defaults, s.inventory);
        portrait.costumes = MascotViewModel::worn(s.inventory);
        portrait.paint(painter, size(), theme().palette(), theme().shade());
    }
    // The portrait as last painted, for its fade to the next one.
    QImage picture() const
    {
        const qreal ratio = devicePixelRatioF();
        QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        EntrancePortrait portrait;
        portrait.entrance = m_shown;
        portrait.character = MascotViewModel::shown(s.defaults, s.inventory);
        portrait.costumes = MascotViewModel::worn(s.inventory);
        portrait.paint(painter, size(), theme().palette(), theme().shade());
        return image;
    }
    void changeStep()
    {
        if (m_change->value() >= 1)
            m_before = QImage();
        update();
    }

    const CardServices& s;
    bool m_way;
    QString m_stored;  // the way in's stored text, the portrait's identity
    MovingValue* m_change;
    QImage m_before;  // the portrait of the way in chosen before, while it fades out
    Entrance m_shown = Entrance::beam;  // the way in of the last paint
};

// One of the round buttons under the stage: a symbol on a circle, in the colour of what it holds.
class SlotButton final : public QAbstractButton {
public:
    SlotButton(const CardServices& services, QString key, QString icon, QWidget* parent)
        : QAbstractButton(parent), s(services), m_icon(std::move(icon)), m_press(Chime::tap, services.sound)
    {
        setObjectName(key);
        setFixedSize(44, 44);
        setCursor(Qt::PointingHandCursor);
        kitButton(this, m_press);  // its look is its own; its keyboard, sound and name are the kit's
    }
    void setFilled(std::optional<Rarity> filled)
    {
        m_filled = filled;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Look look = lookNow();
        m_look.paint(*this, look, [&](QPainter& painter) { paintLook(painter, look); });
    }

private:
    struct Look {
        std::array<QRgb, 3> colours{};  // symbol, disc, ring
        qreal line = 1;
        bool operator==(const Look&) const = default;
    };
    Look lookNow() const
    {
        const Theme& t = s.theme;
        if (!m_filled)
            return {{t.color(t.palette().tertiary).rgba(), t.color(t.palette().background).rgba(),
                     t.color(t.palette().border).rgba()}};
        const QColor ink = t.color(rarityColour(*m_filled));
        QColor fill = ink, edge = ink;
        fill.setAlphaF(0.14f);
        edge.setAlphaF(0.6f);
        return {{ink.rgba(), fill.rgba(), edge.rgba()}, 1.5};
    }
    void paintLook(QPainter& painter, const Look& look) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        const qreal line = look.line;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(look.colours[1]));
        painter.drawEllipse(box);
        painter.setPen(QPen(QColor::fromRgba(look.colours[2]), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        const QRectF symbol(box.center() - QPointF(8, 8), QSizeF(16, 16));
        const QColor ink = QColor::fromRgba(look.colours[0]);
        painter.drawImage(symbol, Icons::render(m_icon, symbol.size(), ink, devicePixelRatioF()));
    }

    const CardServices& s;
    QString m_icon;
    std::optional<Rarity> m_filled;
    PressSound m_press;
    KeptPicture<Look> m_look;  // a prize's burst over the stage repaints it at every frame
};

} // namespace

// ---- the rarity tag ----

RarityTag::RarityTag(const CardServices& services, Rarity rarity, QWidget* parent)
    : ThemedWidget(services.theme, parent),
      m_text(rarity::name(rarity, services.texts)), m_rarity(rarity)
{
    setFixedSize(sizeHint());
}

QSize RarityTag::sizeHint() const
{
    const QFontMetricsF metrics(Fonts::ui(10, QFont::DemiBold));
    return {int(std::ceil(metrics.horizontalAdvance(m_text) + 12)), int(std::ceil(metrics.height() + 3))};
}

void RarityTag::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = theme().color(rarityColour(m_rarity));
    QColor fill = colour;
    fill.setAlphaF(0.12f);
    painter.fillPath(ContinuousCorners::capsule(rect()), fill);
    painter.setFont(Fonts::ui(10, QFont::DemiBold));
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

// ---- the pickers ----

CharacterPicker::CharacterPicker(const CardServices& services, std::function<void()> done, QWidget* parent)
    : QWidget(parent), s(services), m_done(std::move(done))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(heading(s, s.texts.rendered(Phrase("Who")), this));
    const MascotCharacter shown = MascotViewModel::shown(s.defaults, s.inventory);
    const pickers::Characters list = pickers::characters(s.inventory);
    for (const MascotCharacter character : list.owned) {
        const std::optional<Rarity> rarity =
            character == MascotCharacter::razare ? std::nullopt : std::optional(Collectible(character).rarity());
        auto* content = rowContent(s, new CharacterChip(s.theme, character, false, nullptr),
                                   prizereveal::name(character), character == shown, rarity, nullptr);
        auto* row = new RowButton(s.theme, content, std::nullopt, s.sound, this);
        row->setObjectName(Mascot::rawValue(character));
        connect(row, &QAbstractButton::clicked, this, [this, character] { choose(character); });
        column->addWidget(row);
    }
    QList<QWidget*> locked;
    for (const MascotCharacter character : list.locked) {
        auto* label = new QWidget;
        auto* box = new QHBoxLayout(label);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(10);
        box->addWidget(new CharacterChip(s.theme, character, true, label));
        box->addWidget(stageLabel(s, prizereveal::name(character), Fonts::ui(13), &Palette::tertiary, label, 0.4));
        locked.append(lockedRow(s, Collectible(character), label, nullptr));
    }
    addLocked(s, column, this, locked);
}

void CharacterPicker::choose(MascotCharacter character)
{
    if (s.babble)
        s.babble(prizereveal::name(character) + QLatin1Char('!'), character);
    s.defaults.set(platform::keys::mascot, Mascot::rawValue(character));
    if (m_done)
        m_done();
}

SlotPicker::SlotPicker(const CardServices& services, Costume::Slot slot, std::function<void()> done, QWidget* parent)
    : QWidget(parent), s(services)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const Language language = s.texts.language();
    column->addWidget(heading(s, Costume::slotTitle(slot, s.texts), this));
    const auto title = [&](Costume costume) { return Collectible(costume).title(language, s.texts.translations(), s.texts.words()); };
    const auto worn = s.inventory.equipped().find(slot);
    const std::optional<Costume> wearing =
        worn != s.inventory.equipped().end() ? std::optional(worn->second) : std::nullopt;
    const pickers::Costumes list = pickers::costumes(s.inventory, slot, title);
    const auto addRow = [&](std::optional<Costume> costume) {
        const bool owned = !costume || list.owned.contains(*costume);
        const bool marked = owned && wearing == costume;
        auto* content = rowContent(s, nullptr, costume ? title(*costume) : s.texts.rendered(Phrase("Nothing")), marked,
                                   costume ? std::optional(Collectible(*costume).rarity()) : std::nullopt, nullptr);
        auto* row = new RowButton(s.theme, content, Chime::click, s.sound, this);
        row->setObjectName(costume ? costume->rawValue() : QStringLiteral("nothing"));
        connect(row, &QAbstractButton::clicked, this, [this, costume, slot, done] {
            s.inventory.wear(costume, slot);
            if (done)
                done();
        });
        column->addWidget(row);
    };
    addRow(std::nullopt);
    for (const Costume costume : list.owned)
        addRow(costume);
    QList<QWidget*> locked;
    for (const Costume costume : list.locked) {
        locked.append(lockedRow(s, Collectible(costume),
                                stageLabel(s, title(costume), Fonts::ui(13), &Palette::tertiary, nullptr, 0.4), nullptr));
    }
    addLocked(s, column, this, locked);
}

// ---- the spin counter ----

NextSpinView::NextSpinView(const CardServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&s.inventory, &Inventory::changed, this, [this] {
        updateGeometry();  // the line under the bar may take another line
        update();
    });
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == serversetting::key()) {
            updateGeometry();
            update();
        }
    });
}

QString NextSpinView::status() const
{
    const bool serverSet = serversetting::isSet(s.defaults);
    return s.texts.rendered(spinfigures::nextSpin(s.inventory.points(), s.inventory.allFound(), serverSet).status);
}

namespace {
const QFont& spinStatusFont()
{
    static const QFont font = Fonts::ui(11.5);
    return font;
}
} // namespace

int NextSpinView::heightForWidth(int width) const
{
    const int lines = std::max<int>(1, int(wrappedLines(spinStatusFont(), status(), width - 28, statusLines).size()));
    return 88 + int(std::ceil((lines - 1) * QFontMetricsF(spinStatusFont()).lineSpacing()));
}

QStringList NextSpinView::cutLines() const
{
    // Cut: the title meeting the total, or the line under the bar needing more lines than it has.
    QStringList cut;
    const qreal inner = width() - 28;
    const DayPoints today = s.store ? spinfigures::today(*s.store, s.inventory) : DayPoints{};
    const QString title = s.texts.rendered(Phrase("Today so far")), total = QStringLiteral("+%1").arg(today.total());
    if (QFontMetricsF(Fonts::ui(12.5, QFont::Medium)).horizontalAdvance(title) + 8
            + QFontMetricsF(Fonts::ui(15, QFont::DemiBold, Fonts::Design::monospaced)).horizontalAdvance(total)
        > inner)
        cut << title;
    const QString line = status();
    const QStringList lines = wrappedLines(spinStatusFont(), line, inner, statusLines + 1);
    if (lines.size() > statusLines || height() < heightForWidth(width()))
        cut << line;
    return cut;
}

void NextSpinView::paintEvent(QPaintEvent*)
{
    const DayPoints today = s.store ? spinfigures::today(*s.store, s.inventory) : DayPoints{};
    const spinfigures::NextSpin next =
        spinfigures::nextSpin(s.inventory.points(), s.inventory.allFound(), serversetting::isSet(s.defaults));
    const Look look{s.texts.rendered(Phrase("Today so far")),
                    QStringLiteral("+%1").arg(today.total()),
                    s.texts.rendered(next.status),
                    next.fraction,
                    {role(&Palette::background).rgba(), role(&Palette::border).rgba(), role(&Palette::secondary).rgba(),
                     role(&Palette::accent).rgba(), role(&Palette::track).rgba(), role(&Palette::tertiary).rgba()}};
    m_look.paint(*this, look, [&](QPainter& kept) { paintLook(kept, look); });
}

void NextSpinView::paintLook(QPainter& painter, const Look& look) const
{
    const auto colour = [&](int i) { return QColor::fromRgba(look.colours[size_t(i)]); };
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::rect(box, 14), colour(0));
    painter.strokePath(ContinuousCorners::insideStroke(box, 14, 1), QPen(colour(1), 1));
    const QRectF inner = box.adjusted(14, 14, -14, -14);
    const QFont label = Fonts::ui(12.5, QFont::Medium);
    const QFont figure = Fonts::ui(15, QFont::DemiBold, Fonts::Design::monospaced);
    const QFontMetricsF figureMetrics(figure);
    const qreal baseline = inner.top() + figureMetrics.ascent();
    // Read from the leading edge: in a right-to-left language the title and the line under the bar
    // stand at the right, the total at the left, and the bar fills from the right.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto leading = [&](const QString& text, const QFontMetricsF& metrics) {
        return mirrored ? inner.right() - metrics.horizontalAdvance(text) : inner.left();
    };
    const auto trailing = [&](const QString& text, const QFontMetricsF& metrics) {
        return mirrored ? inner.left() : inner.right() - metrics.horizontalAdvance(text);
    };
    painter.setFont(label);
    painter.setPen(colour(2));
    painter.drawText(QPointF(leading(look.title, QFontMetricsF(label)), baseline), look.title);
    painter.setFont(figure);
    painter.setPen(colour(3));
    painter.drawText(QPointF(trailing(look.total, figureMetrics), baseline), look.total);
    const qreal barTop = inner.top() + figureMetrics.height() + 8;
    const QRectF track(inner.left(), barTop, inner.width(), 6);
    painter.fillPath(ContinuousCorners::capsule(track), colour(4));
    const qreal filled = Bar::filledLength(look.fraction, 0, track.width());
    if (filled > 0)
        painter.fillPath(ContinuousCorners::capsule(Bar::filledPart(track, filled, layoutDirection())), colour(3));
    const QFont& small = spinStatusFont();
    const QFontMetricsF smallMetrics(small);
    painter.setFont(small);
    painter.setPen(colour(5));
    const QStringList lines = wrappedLines(small, look.status, inner.width(), statusLines);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(leading(lines[i], smallMetrics),
                                 barTop + 6 + 8 + smallMetrics.ascent() + i * smallMetrics.lineSpacing()),
                         lines[i]);
}

// ---- the stage ----

// The pickers (the open one, and closed ones waiting to be deleted) stop reporting to the stage
// before it goes: they are deleted with its children, after it is no longer a stage.
MascotStage::~MascotStage()
{
    for (QFrame* picker : findChildren<QFrame*>(QStringLiteral("picker"), Qt::FindDirectChildrenOnly))
        picker->disconnect(this);
}

MascotStage::MascotStage(const CardServices& services, bool showsWay, QWidget* parent)
    : QWidget(parent), s(services), m_showsWay(showsWay)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The card holds two layers on top of each other, the live mascot and the way in with its
    // button, fading one into the other.
    auto* card = new StageCard(s.theme, this);
    auto* layers = new QStackedLayout(card);
    layers->setStackingMode(QStackedLayout::StackAll);
    m_mascotLayer = new QWidget(card);
    m_mascot = s.makeMascot ? s.makeMascot(m_mascotLayer) : new StagePicture(s, false, m_mascotLayer);
    m_mascot->setParent(m_mascotLayer);
    if (auto* live = qobject_cast<MascotView*>(m_mascot))
        card->standOn(live);
    auto* mascotColumn = new QVBoxLayout(m_mascotLayer);
    // The live mascot stands right of its street lamp; a still one has no lamp beside it.
    mascotColumn->setContentsMargins(s.makeMascot ? 68 : 0, 0, 0, 26);
    mascotColumn->addStretch(1);
    mascotColumn->addWidget(m_mascot, 0, Qt::AlignHCenter | Qt::AlignBottom);
    m_wayLayer = new QWidget(card);
    m_portrait = new StagePicture(s, true, m_wayLayer);
    auto* wayColumn = new QVBoxLayout(m_wayLayer);
    wayColumn->setContentsMargins(0, 0, 0, 24);
    if (s.watch) {
        m_preview = new ShowcaseModel(Collectible(Entrance(Entrance::beam)), s.watch, this);
        m_watch = new WatchPill(s, m_wayLayer);
        connect(m_watch, &QAbstractButton::clicked, this, &MascotStage::watch);
        connect(m_preview, &ShowcaseModel::changed, this, [this] { m_watch->setEnabled(!m_preview->watching()); });
        auto* top = new QHBoxLayout;
        top->setContentsMargins(12, 12, 12, 0);
        top->addStretch(1);
        top->addWidget(m_watch);
        wayColumn->addLayout(top);
    }
    wayColumn->addStretch(1);
    wayColumn->addWidget(m_portrait, 0, Qt::AlignHCenter | Qt::AlignBottom);
    layers->addWidget(m_mascotLayer);
    layers->addWidget(m_wayLayer);
    m_mascotLayer->setVisible(!m_showsWay);
    m_wayLayer->setVisible(m_showsWay);
    column->addWidget(card);

    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    m_name = stageLabel(s, {}, Fonts::ui(22, QFont::Bold, Fonts::Design::rounded), &Palette::text, this);
    m_name->setAlignment(Qt::AlignCenter);
    names->addWidget(m_name);
    m_tagRow = new QWidget(this);
    auto* tagBox = new QHBoxLayout(m_tagRow);
    tagBox->setContentsMargins(0, 0, 0, 0);
    tagBox->setSpacing(6);
    m_kind = stageLabel(s, {}, Fonts::ui(12.5), &Palette::secondary, m_tagRow);
    tagBox->addStretch(1);
    tagBox->addWidget(m_kind);
    tagBox->addStretch(1);
    names->addWidget(m_tagRow);
    column->addLayout(names);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(7);  // six buttons across the 300-point column
    buttons->addStretch(1);
    const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("who"), QStringLiteral("person.fill")},
        {QStringLiteral("head"), QStringLiteral("graduationcap.fill")},
        {QStringLiteral("eyes"), QStringLiteral("eyeglasses")},
        {QStringLiteral("face"), QStringLiteral("mustache.fill")},
        {QStringLiteral("neck"), QStringLiteral("tshirt.fill")},
        {QStringLiteral("lamp"), QStringLiteral("lamp.floor.fill")}};
    for (const auto& [key, icon] : keys) {
        auto* button = new SlotButton(s, key, icon, this);
        const QString pressed = key;
        connect(button, &QAbstractButton::clicked, this, [this, pressed] { toggle(pressed); });
        buttons->addWidget(button);
        m_buttons.append(button);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* hint = stageLabel(s, s.texts.rendered(Phrase("Tap a slot to change it")), Fonts::ui(11.5), &Palette::tertiary, this);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    column->addStretch(1);
    column->addWidget(new NextSpinView(s, this));

    connect(&s.inventory, &Inventory::changed, this, &MascotStage::refresh);
    connect(&s.inventory, &Inventory::ownedChanged, this, &MascotStage::refresh);
    connect(&s.inventory, &Inventory::equippedChanged, this, &MascotStage::refresh);
    connect(&s.defaults, &platform::Defaults::changed, this, &MascotStage::refresh);
    refresh();
}

void MascotStage::setShowsWay(bool showsWay)
{
    if (showsWay == m_showsWay)
        return;
    m_showsWay = showsWay;
    // The live mascot and the way in fade one into the other; a preview on the desktop plays on.
    QWidget* coming = showsWay ? m_wayLayer : m_mascotLayer;
    QWidget* going = showsWay ? m_mascotLayer : m_wayLayer;
    Transition::leave(going, 1, swapMotion(), false);
    Transition::enter(coming, 1, swapMotion());
    coming->raise();
}

void MascotStage::watch()
{
    if (m_preview)
        m_preview->watch(market::Preview{MascotAct::wink, std::nullopt, s.inventory.entrance(s.defaults)});
}

bool MascotStage::watching() const
{
    return m_preview && m_preview->watching();
}

QAbstractButton* MascotStage::watchButton() const
{
    return m_watch;
}

QString MascotStage::tooltip(const QString& key) const
{
    const Language language = s.texts.language();
    if (key == u"who")
        return s.texts.rendered(Phrase::of("who: ", prizereveal::name(MascotViewModel::shown(s.defaults, s.inventory))));
    const auto slot = Costume::slotFromRawValue(key);
    if (!slot)
        return {};
    const auto worn = s.inventory.equipped().find(*slot);
    const QString what = worn != s.inventory.equipped().end()
                             ? Collectible(worn->second).title(language, s.texts.translations(), s.texts.words())
                             : s.texts.rendered(Phrase("nothing"));
    return Costume::slotTitle(*slot, s.texts) + QStringLiteral(": ") + what;
}

void MascotStage::refresh()
{
    const MascotCharacter shown = MascotViewModel::shown(s.defaults, s.inventory);
    m_name->setText(prizereveal::name(shown));
    m_kind->setText(Mascot::kind(shown, s.defaults, s.texts.translations(), s.texts.words()));
    delete m_tag;
    if (shown != MascotCharacter::razare) {
        m_tag = new RarityTag(s, Collectible(shown).rarity(), m_tagRow);
        static_cast<QHBoxLayout*>(m_tagRow->layout())->insertWidget(2, m_tag);
    }
    for (QAbstractButton* button : std::as_const(m_buttons)) {
        const QString key = button->objectName();
        std::optional<Rarity> filled;
        if (key == u"who") {
            if (shown != MascotCharacter::razare)
                filled = Collectible(shown).rarity();
        } else if (const auto slot = Costume::slotFromRawValue(key)) {
            const auto worn = s.inventory.equipped().find(*slot);
            if (worn != s.inventory.equipped().end())
                filled = Collectible(worn->second).rarity();
        }
        static_cast<SlotButton*>(button)->setFilled(filled);
        button->setToolTip(tooltip(key));
    }
}

void MascotStage::closePicker()
{
    m_open.reset();
    if (m_popup)
        m_popup->close();
}

void MascotStage::toggle(const QString& key)
{
    const bool wasOpen = m_open == key;
    closePicker();
    if (wasOpen)
        return;
    m_open = key;
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("picker"));
    m_popup->setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = m_popup->palette();
    palette.setColor(QPalette::Window, s.theme.color(s.theme.palette().card));
    m_popup->setPalette(palette);
    m_popup->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(m_popup);
    box->setContentsMargins(10, 10, 10, 10);
    const auto done = [this] { closePicker(); };
    if (key == u"who")
        box->addWidget(new CharacterPicker(s, done, m_popup));
    else if (const auto slot = Costume::slotFromRawValue(key))
        box->addWidget(new SlotPicker(s, *slot, done, m_popup));
    m_popup->setFixedWidth(240);
    // A dismissal from outside closes the picker too.
    m_shownPopup = m_popup;
    connect(m_popup, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone == m_shownPopup) {
            m_open.reset();
            m_shownPopup = nullptr;
        }
    });
    QAbstractButton* button = nullptr;
    for (QAbstractButton* candidate : std::as_const(m_buttons))
        if (candidate->objectName() == key)
            button = candidate;
    if (button) {
        m_popup->adjustSize();
        const QRect anchor(button->mapToGlobal(QPoint()), button->size());
        m_popup->move(PopupPlace::place(anchor, m_popup->size(), PopupPlace::roomAround(anchor),
                                        PopupPlace::Side::below, 6)
                          .topLeft);
    }
    m_popup->show();
}

QWidget* MascotStage::picker() const
{
    return m_popup.data();
}
