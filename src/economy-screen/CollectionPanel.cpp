#include "economy-screen/CollectionPanel.h"

#include "economy-screen/CollectionRing.h"
#include "economy-screen/MarketViews.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "games/HideAndSeek.h"
#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "ui/ChipPicker.h"
#include "ui/Coin.h"
#include "ui/ColorDot.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/NoteBubble.h"
#include "ui/Palette.h"
#include "ui/PlainText.h"
#include "ui/ScrollBars.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QVBoxLayout* column(QWidget* widget, int spacing)
{
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

// The header of a rarity row: its dot, its name and owned/all.
QWidget* rowHeader(const CardServices& s, std::optional<Rarity> rarity, int owned, int total, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* box = new QHBoxLayout(header);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    if (rarity) {
        box->addWidget(new ColorDot(s.theme, rarityColour(*rarity), 7, header));
        box->addWidget(new TextLine(s.theme, rarity::name(*rarity, s.texts), Fonts::ui(12, QFont::DemiBold),
                                    rarityColour(*rarity), header));
    } else {
        box->addWidget(new TextLine(s.theme, s.texts.rendered(Phrase("Starter")), Fonts::ui(12, QFont::DemiBold),
                                    &Palette::secondary, header));
    }
    box->addWidget(new TextLine(s.theme, shelves::rowCount(owned, total), Fonts::ui(11, QFont::Normal,
                                Fonts::Design::monospaced), &Palette::tertiary, header));
    box->addStretch(1);
    return header;
}

template <typename T>
QWidget* rarityRows(const CardServices& s, const QList<shelves::Row<T>>& rows,
                    const std::function<QWidget*(const QList<T>&, QWidget*)>& content, QWidget* parent)
{
    auto* all = new QWidget(parent);
    auto* box = column(all, 14);
    for (const shelves::Row<T>& row : rows) {
        auto* block = new QWidget(all);
        auto* blockBox = column(block, 7);
        blockBox->addWidget(rowHeader(s, row.rarity, row.owned, int(row.items.size()), block));
        blockBox->addWidget(content(row.items, block));
        box->addWidget(block);
    }
    return all;
}

// A grid of tiles: as many columns of at least 88 as fit, 8 apart.
QWidget* tileGrid(const QList<QWidget*>& tiles, int width, QWidget* parent)
{
    auto* grid = new QWidget(parent);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(8);
    const int columns = std::max(1, (width + 8) / (88 + 8));
    for (int i = 0; i < tiles.size(); ++i) {
        tiles[i]->setParent(grid);
        layout->addWidget(tiles[i], i / columns, i % columns);
    }
    for (int c = 0; c < columns; ++c)
        layout->setColumnStretch(c, 1);
    return grid;
}

// A costume's picture on its tile: a lamp as its symbol in its rarity's colour, anything else on
// the given character, calm, wearing only it.
ShelfTile::Picture costumePicture(const Theme& theme, Costume costume, MascotCharacter character)
{
    return [&theme, costume, character](QPainter& painter, const QRectF& box) {
        if (costume.slot() == Costume::Slot::lamp) {
            const QImage icon = Icons::render(costume.symbol(), QSizeF(24, 24), theme.color(rarityColour(rarityOf(costume))),
                                              painter.device()->devicePixelRatioF());
            painter.drawImage(QRectF(box.center() - QPointF(12, 12), QSizeF(24, 24)), icon);
            return;
        }
        painter.save();
        painter.translate(box.topLeft());
        Portraits::still(character, {costume}).paint(painter, box.size(), theme.palette(), theme.shade());
        painter.restore();
    };
}

} // namespace

void CollectionPanel::bringIntoSight(const QWidget& chip)
{
    // Worked out here rather than by the scroll area, which takes the bar's value for a distance from
    // the left in a mirrored bar too, where it counts from the right.
    const QRect frame(chip.mapTo(m_picker, QPoint()), chip.size());
    const int view = m_bar->viewport()->width();
    int x = m_picker->x();  // where the chips stand in the bar now
    if (frame.left() + x < 0)
        x = -frame.left();
    else if (frame.right() + x >= view)
        x = view - 1 - frame.right();
    m_bar->horizontalScrollBar()->setValue(layoutDirection() == Qt::RightToLeft ? x - view + m_picker->width() : -x);
}

bool CollectionPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bar && event->type() == QEvent::FocusIn)
        if (auto* chip = qobject_cast<QWidget*>(watched))
            bringIntoSight(*chip);
    if (m_bar && event->type() == QEvent::KeyPress) {
        // The arrows walk the bar's chips the way it reads, mirrored in a right-to-left language,
        // and stop at its ends.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const int count = int(shelves::allShelves.size());
            int at = 0;
            while (at < count && m_picker->chip(at) != watched)
                ++at;
            if (at < count) {
                const bool onward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
                m_picker->chip(std::clamp(at + (onward ? 1 : -1), 0, count - 1))->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return ThemedWidget::eventFilter(watched, event);
}

CollectionPanel::CollectionPanel(const CardServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(18, 18, 18, 18);
    box->setSpacing(14);

    auto* header = new QWidget(this);
    auto* headerBox = new QHBoxLayout(header);
    headerBox->setContentsMargins(0, 0, 0, 0);
    headerBox->setSpacing(12);
    const auto count = shelves::count(s.inventory);
    auto* ring = new CollectionRing(s.theme, count.share(), header);
    m_ring = ring;
    headerBox->addWidget(ring);
    auto* titles = new QWidget(header);
    auto* titleBox = column(titles, 2);
    titleBox->addWidget(new TextLine(s.theme, s.texts.rendered(Phrase("Collection & market")),
                                     Fonts::ui(16, QFont::Bold, Fonts::Design::rounded), &Palette::text, titles));
    m_count = new TextLine(s.theme, s.texts.rendered(shelves::countPhrase(count)),
                           Fonts::ui(12, QFont::Normal, Fonts::Design::monospaced), &Palette::secondary, titles);
    titleBox->addWidget(m_count);
    headerBox->addWidget(titles, 1);
    box->addWidget(header);

    QList<ChipPicker::Option> options;
    for (const Shelf shelf : shelves::allShelves)
        options.append({s.texts.rendered(shelves::chip(shelf)), int(shelf)});
    m_picker = new ChipPicker(s.theme, options, int(m_shelf), {}, std::nullopt, true, s.sound, this);
    connect(m_picker, &ChipPicker::selected, this, [this](const QVariant& value) { setShelf(Shelf(value.toInt())); });
    // Too long for the panel (a long language), the bar keeps its chips apart at their own width
    // and scrolls sideways, bringing the chip the keyboard reaches into sight.
    const int room = panelWidth - box->contentsMargins().left() - box->contentsMargins().right();
    if (m_picker->sizeHint().width() > room) {
        auto* bar = new QScrollArea(this);
        bar->setObjectName(QStringLiteral("shelfBar"));
        bar->setFrameShape(QFrame::NoFrame);
        bar->setWidgetResizable(false);
        bar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        bar->setFocusPolicy(Qt::NoFocus);
        ScrollBars::follow(*bar, s.theme);
        ScrollBars::holdSeeThrough(*bar, m_picker);
        m_picker->resize(m_picker->sizeHint());
        bar->setFixedHeight(m_picker->height() + bar->horizontalScrollBar()->sizeHint().height());
        for (int i = 0; i < int(shelves::allShelves.size()); ++i)
            m_picker->chip(i)->installEventFilter(this);
        m_bar = bar;
        box->addWidget(bar);
    } else {
        box->addWidget(m_picker, 0, Qt::AlignLeft);
    }

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    ScrollBars::follow(*m_scroll, s.theme);
    box->addWidget(m_scroll, 1);

    auto* footer = new QWidget(this);
    auto* footerBox = new QHBoxLayout(footer);
    footerBox->setContentsMargins(0, 0, 0, 0);
    footerBox->setSpacing(6);
    auto* icon = new SymbolIcon(s.theme, shelves::footerSymbol(count), 10.5, &Palette::tertiary, footer);
    m_footerIcon = icon;
    footerBox->addWidget(icon, 0, Qt::AlignTop);
    m_footerText = new PlainText(s.theme, s.texts.rendered(shelves::footer(count)), Fonts::ui(12), &Palette::tertiary, true, footer);
    footerBox->addWidget(m_footerText, 1);
    box->addWidget(footer);

    m_nook = new QWidget(this);
    m_nook->setObjectName(QStringLiteral("collectionNotes"));  // the notes shelf's hiding place
    m_nook->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nook->hide();
    if (s.game)
        s.game->frames().tag(HidingNook::collectionNotes, m_nook);

    connect(&s.inventory, &Inventory::changed, this, &CollectionPanel::changedLater);
    connect(&s.inventory, &Inventory::ownedChanged, this, &CollectionPanel::changedLater);
    connect(&s.inventory, &Inventory::equippedChanged, this, &CollectionPanel::changedLater);
    connect(&s.inventory, &Inventory::pricesChanged, this, &CollectionPanel::changedLater);
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::mascot.name || key == platform::keys::friendsEntrance.name ||
            key == platform::keys::language.name)
            changedLater();
    });
    if (s.game)
        connect(s.game, &HideAndSeek::changed, this, &CollectionPanel::followGame);
    build();
    if (s.game)
        followGame();
}

void CollectionPanel::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    // The market's prices, fresh each time the panel comes on screen.
    s.inventory.loadPrices();
    if (s.game)
        followGame();
}

void CollectionPanel::setShelf(Shelf shelf)
{
    if (shelf == m_shelf)
        return;
    m_shelf = shelf;
    m_picker->setSelection(int(shelf));
    m_scroll->verticalScrollBar()->setValue(0);
    build();
    emit shelfChanged(shelf);
}

void CollectionPanel::followGame()
{
    const auto spot = s.game->revealing();
    if (spot && spot->nook == HideAndSeek::Nook::collectionNotes)
        setShelf(Shelf::notes);
}

bool CollectionPanel::cardOpen() const
{
    // The openers carry no meta-object of their own: find them by their C++ type.
    const auto buttons = findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
        if (const auto* item = dynamic_cast<const MarketItem*>(button); item && item->buying())
            return true;
        if (const auto* tile = dynamic_cast<const ShelfTile*>(button); tile && tile->buying())
            return true;
    }
    return false;
}

void CollectionPanel::changedLater()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &CollectionPanel::refresh);
}

void CollectionPanel::refresh()
{
    // The open market card stays with its tile: the shelf follows once it is closed.
    if (cardOpen()) {
        m_pending = true;
        QTimer::singleShot(250, this, &CollectionPanel::refresh);
        return;
    }
    m_pending = false;
    build();
}

QString CollectionPanel::countText() const { return m_count->text(); }
QString CollectionPanel::footerText() const { return m_footerText->text(); }

void CollectionPanel::build()
{
    const auto count = shelves::count(s.inventory);
    static_cast<CollectionRing*>(m_ring)->setShare(count.share());
    m_count->setText(s.texts.rendered(shelves::countPhrase(count)));
    m_footerText->setText(s.texts.rendered(shelves::footer(count)));
    static_cast<SymbolIcon*>(m_footerIcon)->setSymbol(shelves::footerSymbol(count));

    const int scrolled = m_scroll->verticalScrollBar()->value();
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 8, 0);
    box->setSpacing(16);
    switch (m_shelf) {
    case Shelf::moves: box->addWidget(moves()); break;
    case Shelf::wear: box->addWidget(wear()); break;
    case Shelf::characters: box->addWidget(characters()); break;
    case Shelf::notes: box->addWidget(notes()); break;
    case Shelf::ways: box->addWidget(ways()); break;
    }
    box->addStretch(1);
    m_content = content;
    m_scroll->setWidget(content);  // the old shelf goes with its widget
    content->setAutoFillBackground(false);  // the panel's own background shows through
    m_scroll->verticalScrollBar()->setValue(scrolled);
    m_nook->setVisible(m_shelf == Shelf::notes);
    m_nook->raise();
}

void CollectionPanel::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    m_nook->setGeometry(rect());
}

int CollectionPanel::shelfWidth() const
{
    // Before the first layout the viewport has no width yet: the panel's own fixed width stands in.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return std::max(m_scroll->viewport()->width(), sizeHint().width() - 36 - bar) - 8;
}

QWidget* CollectionPanel::moves()
{
    const auto title = [this](MascotAct act) {
        return Mascot::title(act, s.texts.language(), s.texts.translations(), s.texts.words());
    };
    const auto rows = shelves::byRarity<MascotAct>(
        shelves::moves(title), [](const MascotAct& act) { return shelves::marketRarity(act); },
        [this](const MascotAct& act) { return shelves::owns(s.inventory, act); });
    return rarityRows<MascotAct>(
        s, rows,
        [this](const QList<MascotAct>& acts, QWidget* parent) {
            auto* block = new QWidget(parent);
            auto* box = column(block, 6);
            auto* grid = new QWidget(block);
            auto* layout = new QGridLayout(grid);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(6);
            layout->setColumnStretch(0, 1);
            layout->setColumnStretch(1, 1);
            int owned = 0;
            for (const MascotAct act : acts) {
                if (!shelves::owns(s.inventory, act)) {
                    box->addWidget(new MarketItem(s, act, block));
                    continue;
                }
                PlayChipModel*& model = m_plays[int(act)];
                if (!model)
                    model = new PlayChipModel({s.later, s.effects.act, s.treat}, act, this);
                layout->addWidget(new PlayButton(s, act, *model, grid), owned / 2, owned % 2);
                ++owned;
            }
            if (owned > 0)
                box->insertWidget(0, grid);
            else
                delete grid;
            return block;
        },
        nullptr);
}

QWidget* CollectionPanel::notes()
{
    auto* shelf = new QWidget;
    auto* box = column(shelf, 16);
    box->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("Sent with a hello or a gift from the friends tab, and shown in your friend's language.")),
                                 Fonts::ui(11.5), &Palette::tertiary, true, shelf));
    const auto title = [this](Note note) { return note.text(s.texts.language(), s.texts.translations(), s.texts.words()); };
    for (const Note::Kind kind : {Note::Kind::hello, Note::Kind::gift}) {
        auto* section = new QWidget(shelf);
        auto* sectionBox = column(section, 8);
        auto* header = new QWidget(section);
        auto* headerBox = new QHBoxLayout(header);
        headerBox->setContentsMargins(0, 0, 0, 0);
        headerBox->setSpacing(6);
        headerBox->addWidget(new SymbolIcon(s.theme, kind == Note::Kind::hello ? QStringLiteral("hand.wave.fill")
                                                                               : QStringLiteral("gift.fill"),
                                            11, &Palette::secondary, header));
        headerBox->addWidget(new TextLine(s.theme, s.texts.rendered(kind == Note::Kind::hello ? Phrase("With a hello")
                                                                                              : Phrase("With a gift")),
                                          Fonts::ui(12, QFont::DemiBold), &Palette::text, header));
        headerBox->addStretch(1);
        sectionBox->addWidget(header);
        const auto rows = shelves::byRarity<Note>(
            shelves::notes(kind, title), [](const Note& note) { return shelves::marketRarity(note); },
            [this](const Note& note) { return shelves::owns(s.inventory, note); });
        sectionBox->addWidget(rarityRows<Note>(
            s, rows,
            [this](const QList<Note>& list, QWidget* parent) {
                auto* block = new QWidget(parent);
                auto* blockBox = column(block, 6);
                for (const Note note : list) {
                    if (shelves::owns(s.inventory, note))
                        blockBox->addWidget(new NoteBubble(s.theme, s.texts, note, s.texts.language(), false, false, 0, block),
                                            0, Qt::AlignLeft);
                    else
                        blockBox->addWidget(new MarketItem(s, note, block));
                }
                return block;
            },
            section));
        box->addWidget(section);
    }
    return shelf;
}

QWidget* CollectionPanel::characters()
{
    const int width = shelfWidth();
    return rarityRows<MascotCharacter>(
        s, shelves::characterRows(s.inventory),
        [this, width](const QList<MascotCharacter>& list, QWidget* parent) {
            QList<QWidget*> tiles;
            for (const MascotCharacter character : list) {
                const Theme& theme = s.theme;
                tiles.append(new ShelfTile(
                    s, shelves::characterTile(s.inventory, s.defaults, character),
                    [&theme, character](QPainter& painter, const QRectF& box) {
                        painter.save();
                        painter.translate(box.topLeft());
                        Portraits::still(character).paint(painter, box.size(), theme.palette(), theme.shade());
                        painter.restore();
                    },
                    [this, character] { shelves::choose(s.inventory, s.defaults, character); }));
            }
            return tileGrid(tiles, width, parent);
        },
        nullptr);
}

QWidget* CollectionPanel::wear()
{
    const int width = shelfWidth();
    auto* shelf = new QWidget;
    auto* box = column(shelf, 14);
    box->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("One from each row at a time.")), Fonts::ui(11.5),
                                 &Palette::tertiary, true, shelf));
    const auto title = [this](Costume costume) {
        return Collectible(costume).title(s.texts.language(), s.texts.translations(), s.texts.words());
    };
    const MascotCharacter shown = shelves::shownCharacter(s.inventory, s.defaults);
    for (const Costume::Slot slot : shelves::wearSlots) {
        const QList<Costume> list = shelves::wear(s.inventory, slot, title);
        auto* section = new QWidget(shelf);
        auto* sectionBox = column(section, 7);
        auto* header = new QWidget(section);
        auto* headerBox = new QHBoxLayout(header);
        headerBox->setContentsMargins(0, 0, 0, 0);
        headerBox->setSpacing(6);
        headerBox->addWidget(new SymbolIcon(s.theme, shelves::slotSymbol(slot), 11, &Palette::secondary, header));
        headerBox->addWidget(new TextLine(s.theme, Costume::slotTitle(slot, s.texts), Fonts::ui(12, QFont::DemiBold),
                                          &Palette::text, header));
        const int owned = int(std::count_if(list.begin(), list.end(),
                                            [this](Costume c) { return shelves::owns(s.inventory, c); }));
        headerBox->addWidget(new TextLine(s.theme, shelves::rowCount(owned, int(list.size())),
                                          Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced), &Palette::tertiary,
                                          header));
        headerBox->addStretch(1);
        headerBox->addSpacing(8);
        const auto worn = s.inventory.equipped().find(slot);
        const bool wearing = worn != s.inventory.equipped().end();
        headerBox->addWidget(new TextLine(s.theme, s.texts.rendered(shelves::wornLine(s.inventory, slot, title)),
                                          Fonts::ui(11.5),
                                          wearing ? ThemeColor(rarityColour(rarityOf(worn->second))) : &Palette::tertiary,
                                          header));
        sectionBox->addWidget(header);
        QList<QWidget*> tiles;
        for (const Costume costume : list)
            tiles.append(new ShelfTile(s, shelves::costumeTile(s.inventory, costume, title(costume)),
                                       costumePicture(s.theme, costume, shown),
                                       [this, costume] { shelves::choose(s.inventory, s.defaults, costume); }));
        sectionBox->addWidget(tileGrid(tiles, width, section));
        box->addWidget(section);
    }
    return shelf;
}

QWidget* CollectionPanel::ways()
{
    const int width = shelfWidth();
    auto* shelf = new QWidget;
    auto* box = column(shelf, 10);
    box->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("How your hellos arrive on a friend's screen.")), Fonts::ui(11.5),
                                 &Palette::tertiary, true, shelf));
    const MascotCharacter shown = shelves::shownCharacter(s.inventory, s.defaults);
    QList<QWidget*> tiles;
    for (const Entrance entrance : Entrance::allCases()) {
        const Theme& theme = s.theme;
        tiles.append(new ShelfTile(
            s, shelves::wayTile(s.inventory, s.defaults, entrance,
                                entrance.title(s.texts.language(), s.texts.translations(), s.texts.words())),
            [&theme, entrance, shown](QPainter& painter, const QRectF& picture) {
                painter.save();
                painter.translate(picture.topLeft());
                EntrancePortrait{entrance, shown, {}}.paint(painter, picture.size(), theme.palette(), theme.shade());
                painter.restore();
            },
            [this, entrance] { shelves::choose(s.inventory, s.defaults, entrance); }));
    }
    box->addWidget(tileGrid(tiles, width, shelf));
    return shelf;
}

void CollectionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::rect(box, 18), role(&Palette::background));
    painter.strokePath(ContinuousCorners::insideStroke(box, 18, 1), QPen(role(&Palette::border), 1));
}
