#include "dashboard/KeysTab.h"

#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "dashboard/AppsSection.h"
#include "dashboard/KeyboardHeatmap.h"
#include "dashboard/KeyboardReplayBar.h"
#include "dashboard/ShortcutGrid.h"
#include "dashboard/TopKeys.h"
#include "games/HideAndSeek.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/KeyLayout.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "ui/Buttons.h"
#include "ui/Card.h"
#include "ui/ChipPicker.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "text/InterfaceText.h"
#include "ui/ModalPresenter.h"
#include "ui/RankedRow.h"
#include "ui/SectionHeader.h"
#include "ui/StatCell.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ScrollBars.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

KeyReplay::Later timersFor(QObject* owner)
{
    return [owner](std::chrono::milliseconds delay, std::function<void()> work) {
        QTimer::singleShot(delay, owner, std::move(work));
    };
}

// A small title over a column of the side cards.
TextLine* columnTitle(const Theme& theme, const QString& text)
{
    auto* title = new TextLine(theme, text, Fonts::ui(12, QFont::DemiBold), &Palette::secondary);
    title->setMinimumScale(0.8);
    return title;
}

// A half of the keys card's capsule: one symbol, bare (the kit style's bare kind), named after its
// help.
class PillHalf final : public QPushButton {
public:
    PillHalf(const Theme& theme, const QString& symbol, const QString& help, PressSound::Player sound)
        : m_sound(Chime::tap, std::move(sound))
    {
        KitStyle::dress(this, theme, KitStyle::Kind::bare);
        setToolTip(help);
        setCursor(Qt::PointingHandCursor);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(9, 6, 9, 6);
        layout->addWidget(new SymbolIcon(theme, symbol, 12, &Palette::text));
        setAttribute(Qt::WA_Hover);
        kitButton(this, m_sound);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->totalMinimumSize(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            auto* dim = new QGraphicsOpacityEffect(this);
            dim->setOpacity(isEnabled() ? 1 : 0.4);
            setGraphicsEffect(dim);
        }
        QPushButton::changeEvent(event);
    }

private:
    PressSound m_sound;
};

// The capsule that holds the two halves.
class Capsule final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousCorners::capsule(rect()), role(&Palette::card));
        painter.strokePath(ContinuousCorners::insideCapsuleStroke(rect()), QPen(role(&Palette::border), 1));
    }
};

// Names keys without a layout: the fixed names only, characters as "Key {0}".
class NoLayout final : public platform::KeyLayout {
public:
    QHash<int, QString> characters() const override { return {}; }
    bool isIso() const override { return false; }
};

// The side column: 340 wide and, ideally, as tall as the heatmap card, yet never holding the tab
// taller than its window.
class SideColumn final : public QWidget {
public:
    SideColumn() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); }
    void setHeight(int height)
    {
        m_height = height;
        updateGeometry();
    }
    QSize sizeHint() const override { return {340, m_height}; }
    QSize minimumSizeHint() const override { return {340, 0}; }

private:
    int m_height = 0;
};

// A side card: its header over as many 24 px rows as fit. The cards share the column's height.
Card* sideCard(const Theme& theme, QLayout* head, FittingRows::Builder rows)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addLayout(head);
    auto* fitting = new FittingRows(24, 3, std::move(rows));
    fitting->setMinimumHeight(24);
    column->addWidget(fitting, 1);
    auto* card = new Card(theme, 22, 18, content);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return card;
}

} // namespace

KeysTab::KeysTab(const Theme& theme, Services services, QWidget* parent)
    : ThemedWidget(theme, parent), m_s(std::move(services)), m_names(m_s.names),
      m_fmt(std::make_unique<Fmt>(m_s.defaults, m_s.translations, m_s.words)),
      m_replay(m_s.later ? m_s.later : timersFor(this))
{
    if (!m_names) {
        m_noLayout = std::make_unique<NoLayout>();
        m_ownNames = std::make_unique<KeyNames>(*m_noLayout, m_s.defaults, m_s.translations, m_s.words);
        m_names = m_ownNames.get();
    }
    const KeyReplay::Later later = m_s.later ? m_s.later : timersFor(this);
    auto render = [this](const Phrase& p) { return say(p); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    QList<ChipPicker::Option> options;
    for (const KeysFigures::RangeOption& option : KeysFigures::ranges(render))
        options.append({option.label, option.value});
    m_ranges = new ChipPicker(theme, options, m_range, {}, std::nullopt, false, m_s.sound);
    connect(m_ranges, &ChipPicker::selected, this, [this](const QVariant& value) { setRange(value.toInt()); });
    m_header = new SectionHeader(theme, say("Keyboard heatmap"), QString(), m_ranges);
    column->addWidget(m_header);

    m_row = new QHBoxLayout;
    m_row->setSpacing(16);
    auto* heat = new QWidget;
    auto* heatColumn = new QVBoxLayout(heat);
    heatColumn->setContentsMargins(0, 0, 0, 0);
    heatColumn->setSpacing(16);
    m_replayBar = new KeyboardReplayBar(theme, m_replay, render, m_s.sound);
    heatColumn->addWidget(m_replayBar);
    m_heatmap = new KeyboardHeatmap(theme, KeyboardHeatmap::Services{*m_names, m_s.layout, *m_fmt, render, later,
                                                                     [this](const QString& text) { return shown(text); }});
    heatColumn->addWidget(m_heatmap, 1);
    heatColumn->addWidget(new Hairline(theme));
    QList<QWidget*> cells;
    const KeysFigures::Stats labels = KeysFigures::stats({}, *m_names, *m_fmt, render);
    for (const KeysFigures::Stat* stat : {&labels.presses, &labels.keysUsed, &labels.mostUsed, &labels.deleteRate}) {
        auto* cell = new StatCell(theme, stat->label, stat->value, stat->detail,
                                  stat == &labels.mostUsed ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::text));
        m_cells.append(cell);
        cells.append(cell);
    }
    heatColumn->addWidget(new StatRow(cells));
    m_heatCard = new Card(theme, 22, std::nullopt, heat);
    m_heatCard->installEventFilter(this);
    m_row->addWidget(m_heatCard, 1, Qt::AlignTop);
    column->addLayout(m_row, 1);

    connect(&m_replay, &KeyReplay::changed, this, &KeysTab::showFrame);
    connect(&m_s.history.store(), &KeyStore::changed, this, &KeysTab::reread);
    if (m_s.game) {
        connect(m_s.game, &HideAndSeek::changed, this, &KeysTab::followNook);
    }
    reread();
    followNook();
}

KeysTab::~KeysTab() = default;

QString KeysTab::say(const Phrase& phrase) const
{
    return shown(translated(phrase, Language::interface(m_s.defaults), m_s.translations, m_s.words));
}

QString KeysTab::shown(const QString& text) const
{
    // The window shows every text in lower case: key names and figures ("1.2k") as well.
    return InterfaceText(m_s.defaults, m_s.translations, m_s.words).lower(text);
}

KeyViewTexts KeysTab::viewTexts() const
{
    return KeyViewTexts{*m_names, *m_fmt, [this](const Phrase& p) { return say(p); },
                        [this](const QString& text) { return shown(text); }};
}

void KeysTab::setRange(int range)
{
    if (range == m_range)
        return;
    m_range = range;
    m_ranges->setSelection(range);
    m_replay.reset();  // a range change ends any replay; the mode stays
    reread();
}

QString KeysTab::subtitle() const
{
    return KeysFigures::subtitle(m_range, m_s.history.keysCountedSince(), m_s.history.todayDate().date().year(), *m_fmt,
                                 [this](const Phrase& p) { return say(p); });
}

bool KeysTab::replayEnabled() const
{
    return m_replayBar->isEnabled();
}

void KeysTab::reread()
{
    // The heatmap card is the hiding place of the range it shows.
    if (m_s.game)
        for (HidingNook nook : {HidingNook::keysYesterday, HidingNook::keysMonth, HidingNook::keysAll})
            m_s.game->frames().tag(nook, KeysFigures::nook(m_range) == nook ? m_heatCard : nullptr);
    auto render = [this](const Phrase& p) { return say(p); };
    m_data = KeysFigures::read(m_s.history, m_range);
    m_header->setSubtitle(subtitle());
    m_stats = KeysFigures::stats(m_data.counts, *m_names, *m_fmt, render);
    const KeysFigures::Stat* stats[] = {&m_stats.presses, &m_stats.keysUsed, &m_stats.mostUsed, &m_stats.deleteRate};
    for (int i = 0; i < 4; ++i) {
        const std::optional<QString> detail = stats[i]->detail ? std::optional(shown(*stats[i]->detail)) : std::nullopt;
        m_cells[i]->setValue(shown(stats[i]->value), detail);
    }
    const bool hasHours = m_data.hours.has_value();
    m_replayBar->setDay(m_data.hours.value_or(KeyHours{}),
                        KeysFigures::lastHour(m_range, m_s.clock.now().time().hour()),
                        KeysFigures::wholeDay(m_range, hasHours, render));
    m_replayBar->setEnabled(hasHours);
    m_replayBar->setToolTip(hasHours ? QString() : say("Replay is for today and yesterday"));
    auto* effect = m_replayBar->graphicsEffect();
    if (!hasHours && !effect) {
        auto* dim = new QGraphicsOpacityEffect(m_replayBar);
        dim->setOpacity(0.4);
        m_replayBar->setGraphicsEffect(dim);
    } else if (hasHours && effect) {
        m_replayBar->setGraphicsEffect(nullptr);
    }
    qint64 total = 0, shortcutTotal = 0;
    for (qint64 v : m_data.counts)
        total += v;
    for (qint64 v : m_data.shortcuts)
        shortcutTotal += v;
    m_shortcutsSubtitle = KeysFigures::shortcutsSubtitle(shortcutTotal, total, *m_fmt, render);
    showFrame();
    buildSide();
}

void KeysTab::showFrame()
{
    if (const auto frame = m_replay.frame(m_data.hours))
        m_heatmap->setCounts(frame->counts, frame->scale);
    else
        m_heatmap->setCounts(m_data.counts, std::nullopt);
}

void KeysTab::buildSide()
{
    auto render = [this](const Phrase& p) { return say(p); };
    const KeyViewTexts texts = viewTexts();
    delete m_side;
    auto* side = new SideColumn;
    m_side = side;
    m_side->setFixedWidth(340);
    auto* column = new QVBoxLayout(m_side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The keys card: most and least used, and the capsule that opens apps and all keys.
    auto* head = new QHBoxLayout;
    head->setSpacing(0);
    head->addWidget(columnTitle(theme(), say("Most")), 1);
    head->addSpacing(21);
    auto* right = new QHBoxLayout;
    right->setSpacing(6);
    right->addWidget(columnTitle(theme(), say("Least")));
    right->addStretch(1);
    right->addSpacing(4);
    auto* capsule = new Capsule(theme());
    auto* halves = new QHBoxLayout(capsule);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(0);
    auto* apps = new PillHalf(theme(), QStringLiteral("square.grid.2x2"), say("apps: keys and time per app"), m_s.sound);
    apps->setObjectName(QStringLiteral("apps"));
    connect(apps, &QAbstractButton::clicked, this, &KeysTab::openApps);
    halves->addWidget(apps);
    auto* rule = new BorderRule(theme());
    rule->setFixedSize(1, 14);
    halves->addWidget(rule, 0, Qt::AlignVCenter);
    auto* list = new PillHalf(theme(), QStringLiteral("list.number"),
                              KeysFigures::allKeysHelp(m_data.counts.size(), render), m_s.sound);
    list->setObjectName(QStringLiteral("allKeys"));
    list->setEnabled(!m_data.counts.isEmpty());
    connect(list, &QAbstractButton::clicked, this, &KeysTab::openAllKeys);
    halves->addWidget(list);
    right->addWidget(capsule);
    head->addLayout(right, 1);
    const QHash<qint64, qint64> counts = m_data.counts;
    column->addWidget(sideCard(theme(), head, [this, counts, texts](int rows) -> QWidget* {
        return new KeyExtremes(theme(), counts, rows, texts);
    }), 1);

    // The shortcuts card.
    auto* top = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new TextLine(theme(), say("Shortcuts"), Fonts::ui(14, QFont::DemiBold), &Palette::text));
    auto* sub = new TextLine(theme(), m_shortcutsSubtitle, Fonts::ui(11.5), &Palette::secondary);
    sub->setObjectName(QStringLiteral("shortcutsSubtitle"));
    titles->addWidget(sub);
    top->addLayout(titles);
    top->addStretch(1);
    // A keyboard, not a modifier's glyph: no one key stands for every shortcut on Linux.
    auto* all = new PillButton(theme(), PillButton::Symbol{QStringLiteral("keyboard")}, Chime::tap, m_s.sound);
    all->setObjectName(QStringLiteral("allShortcuts"));
    all->setToolTip(say(Phrase::of("all shortcuts \u00B7 ", qint64(m_data.shortcuts.size()))));
    all->setEnabled(!m_data.shortcuts.isEmpty());
    connect(all, &QAbstractButton::clicked, this, &KeysTab::openAllShortcuts);
    top->addWidget(all, 0, Qt::AlignTop);
    const QHash<qint64, qint64> shortcutCounts = m_data.shortcuts;
    column->addWidget(sideCard(theme(), top, [this, shortcutCounts, texts](int rows) -> QWidget* {
        return new ShortcutList(theme(), shortcutCounts, rows, texts);
    }), 1);
    side->setHeight(std::max(m_heatCard->height(), m_heatCard->sizeHint().height()));
    m_row->addWidget(m_side, 0, Qt::AlignTop);
}

void KeysTab::openApps()
{
    if (!m_s.modals)
        return;
    const QList<DayPoint> points = m_data.points;
    AppsSection::Services services{m_s.defaults,
                                   AppListModel::Texts{*m_fmt, m_s.translations, m_s.words,
                                                       Language::interface(m_s.defaults), m_s.apps},
                                   [this](const Phrase& p) { return say(p); }, m_s.sound};
    m_s.modals->setModal(ModalPresenter::Modal{
        KeysFigures::appsTitle(m_range, [this](const Phrase& p) { return say(p); }), 760,
        [this, points, services] { return new AppsSection(theme(), points, services); }, false, {}});
}

void KeysTab::openAllKeys()
{
    if (!m_s.modals)
        return;
    const QHash<qint64, qint64> counts = m_data.counts;
    m_s.modals->setModal(ModalPresenter::Modal{
        KeysFigures::allKeysTitle(counts.size(), [this](const Phrase& p) { return say(p); }), 440,
        [this, counts] {
            return new AllKeysList(theme(), counts, m_order,
                                   viewTexts(), m_s.sound);
        },
        false, {}});
}

void KeysTab::openAllShortcuts()
{
    if (!m_s.modals)
        return;
    const QHash<qint64, qint64> shortcuts = m_data.shortcuts;
    m_s.modals->setModal(ModalPresenter::Modal{
        KeysFigures::allShortcutsTitle(shortcuts.size(), [this](const Phrase& p) { return say(p); }), 720,
        [this, shortcuts] {
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setFixedHeight(460);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            ScrollBars::follow(*scroll, theme());
            auto* holder = new QWidget;
            auto* pad = new QVBoxLayout(holder);
            pad->setContentsMargins(0, 0, 12, 0);
            pad->addWidget(new ShortcutGrid(theme(), shortcuts, int(shortcuts.size()), 3,
                                            viewTexts()));
            pad->addStretch(1);
            ScrollBars::holdSeeThrough(*scroll, holder);
            return scroll;
        },
        false, {}});
}

bool KeysTab::eventFilter(QObject* watched, QEvent* event)
{
    // The side column is exactly as tall as the heatmap card beside it.
    if (watched == m_heatCard && event->type() == QEvent::Resize && m_side)
        static_cast<SideColumn*>(m_side)->setHeight(m_heatCard->height());
    return ThemedWidget::eventFilter(watched, event);
}

void KeysTab::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    chooseRow();
}

void KeysTab::chooseRow()
{
    // The full row at its own height when it fits, else the compact one whose heatmap shrinks.
    const int heatWidth = std::max(300, width() - 340 - 16 - 44);
    const int ideal = m_header->sizeHint().height() + 16 + 2 * 22 + m_replayBar->sizeHint().height() + 16
                      + m_heatmap->heightForWidth(heatWidth) + 16 + 1 + 16 + int(StatCell::tallestHeight());
    const bool compact = height() > 0 && height() < ideal;
    if (compact == m_compact)
        return;
    m_compact = compact;
    m_heatmap->setFillsHeight(compact);
    m_row->setAlignment(m_heatCard, compact ? Qt::Alignment() : Qt::AlignTop);
}

void KeysTab::followNook()
{
    if (!m_s.game)
        return;
    const auto& revealing = m_s.game->revealing();
    if (const auto range = KeysFigures::rangeShowing(revealing ? revealing->nook : std::nullopt))
        setRange(*range);
}
