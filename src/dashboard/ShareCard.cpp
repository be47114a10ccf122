#include "dashboard/ShareCard.h"

#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "activity/Shortcut.h"
#include "dashboard/DayCardFigures.h"
#include "dashboard/KeyChip.h"
#include "economy/Inventory.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotPortrait.h"
#include "platform/ColorScheme.h"
#include "platform/Defaults.h"
#include "talk/AppInfo.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "text/InterfaceText.h"
#include "text/Rendering.h"
#include "ui/AppIcon.h"
#include "ui/CapsLabel.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Ring.h"
#include "ui/Settings.h"
#include "ui/SoftShadow.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"

#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// The card's own texts: rendered in the interface language, then in the windows' lower-case look.
struct CardTexts {
    const ShareCard::Sources& sources;
    Language language;

    QString operator()(const Phrase& phrase) const
    {
        return lower(translated(phrase, language, sources.translations, sources.words));
    }
    QString lower(const QString& text) const { return InterfaceText::lower(text, language); }
};

// Whatever the setting and the desktop say, the card's theme answers light.
class LightScheme final : public platform::ColorScheme {
public:
    Scheme scheme() const override { return Scheme::light; }
};

QVBoxLayout* column(QWidget* owner, int spacing, QMargins margins = {})
{
    auto* layout = new QVBoxLayout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

QHBoxLayout* cardRow(int spacing, QMargins margins = {})
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

// A rounded shape in one palette colour behind a widget's content.
class Backing : public ThemedWidget {
public:
    Backing(const Theme& theme, Color Palette::*fill, qreal radius, bool capsule = false)
        : ThemedWidget(theme), m_fill(fill), m_radius(radius), m_capsule(capsule)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = rect();
        painter.fillPath(ContinuousCorners::rect(frame, m_capsule ? frame.height() / 2 : m_radius), role(m_fill));
    }

private:
    Color Palette::*m_fill;
    qreal m_radius;
    bool m_capsule;
};

// The mascot's still picture on its soft tile.
class PortraitTile final : public Backing {
public:
    PortraitTile(const Theme& theme, MascotPortrait portrait) : Backing(theme, &Palette::accentSoft, 18), m_portrait(std::move(portrait))
    {
        setFixedSize(int(44 + m_portrait.size + 8), int(26 + m_portrait.size + 6));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Backing::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(44, 26);
        m_portrait.paint(painter, theme().palette(), theme().shade());
    }

private:
    MascotPortrait m_portrait;
};

// The mascot's sentence: plain text wrapped onto as many lines as it needs within `room`, the
// bubble as wide as its longest line.
class Sentence final : public Backing {
public:
    Sentence(const Theme& theme, QString text, QFont font, qreal room)
        : Backing(theme, &Palette::accentSoft, 10), m_text(std::move(text))
    {
        setFont(font);
        const QFontMetricsF metrics(font);
        const qreal inner = std::max<qreal>(40, room - 20);
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, inner, 10000), Qt::TextWordWrap, m_text);
        setFixedSize(int(std::ceil(std::min(bounds.width(), inner))) + 20, int(std::ceil(bounds.height())) + 12);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Backing::paintEvent(event);
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(role(&Palette::text));
        painter.drawText(QRectF(rect()).adjusted(10, 6, -10, -6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
    }

private:
    QString m_text;
};

// The day's total and its words, on one baseline.
class Presses final : public ThemedWidget {
public:
    Presses(const Theme& theme, QString total, QString words)
        : ThemedWidget(theme), m_total(std::move(total)), m_words(std::move(words)),
          m_big(Fonts::ui(56, QFont::DemiBold, Fonts::Design::monospaced)), m_small(Fonts::ui(17, QFont::Medium))
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF big(m_big), small(m_small);
        return {int(std::ceil(big.horizontalAdvance(m_total) + 10 + small.horizontalAdvance(m_words))) + 1,
                int(std::ceil(big.height()))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QFontMetricsF big(m_big);
        const qreal baseline = big.ascent();
        painter.setFont(m_big);
        painter.setPen(role(&Palette::accent));
        painter.drawText(QPointF(0, baseline), m_total);
        painter.setFont(m_small);
        painter.setPen(role(&Palette::secondary));
        painter.drawText(QPointF(big.horizontalAdvance(m_total) + 10, baseline), m_words);
    }

private:
    QString m_total, m_words;
    QFont m_big, m_small;
};

// The 24 hours side by side, each bar its share of the busiest hour.
class HourBars final : public ThemedWidget {
public:
    HourBars(const Theme& theme, const DayRecord& day, DayCardFigures figures)
        : ThemedWidget(theme), m_figures(figures)
    {
        for (int h = 0; h < 24; ++h)
            m_hours[size_t(h)] = day.hours[h];
        setFixedHeight(54);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal gap = 4;
        const qreal barWidth = (width() - 23 * gap) / 24;
        QColor accent = role(&Palette::accent);
        for (int h = 0; h < 24; ++h) {
            const qint64 presses = m_hours[size_t(h)];
            const qreal tall = m_figures.barHeight(presses);
            const QRectF bar(h * (barWidth + gap), height() - tall, barWidth, tall);
            const QPainterPath shape = ContinuousCorners::rect(bar, 2.5);
            if (presses < 1) {
                QColor faint = accent;
                faint.setAlphaF(0.15f);
                painter.fillPath(shape, faint);
            } else {
                QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
                QColor top = accent;
                top.setAlphaF(0.65f);
                fill.setColorAt(0, top);
                fill.setColorAt(1, accent);
                painter.fillPath(shape, fill);
            }
        }
    }

private:
    DayCardFigures m_figures;
    std::array<qint64, 24> m_hours{};
};

// An image at a fixed size: the app icons and our own.
class CardPicture final : public QWidget {
public:
    CardPicture(QImage image, qreal side) : m_image(std::move(image)) { setFixedSize(int(side), int(side)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), m_image);
    }

private:
    QImage m_image;
};

// The card's frame: the rounded card colour, 30 points inside it to the content.
class Frame final : public ThemedWidget {
public:
    explicit Frame(const Theme& theme) : ThemedWidget(theme) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousCorners::rect(rect(), 26), role(&Palette::card));
    }
};

// White, then the accent gradient from the top leading to the bottom trailing corner, then the
// card's shadow: the backdrop the card is pasted on.
class Backdrop final : public ThemedWidget {
public:
    Backdrop(const Theme& theme, QWidget* card) : ThemedWidget(theme), m_card(card)
    {
        auto* layout = column(this, 0, QMargins(ShareCard::margin, ShareCard::margin, ShareCard::margin, ShareCard::margin));
        layout->setSizeConstraint(QLayout::SetFixedSize);
        card->setParent(this);
        layout->addWidget(card);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        const QColor accent = role(&Palette::accent);
        QColor from = accent, to = accent;
        from.setAlphaF(0.45f);
        to.setAlphaF(0.9f);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        painter.fillRect(rect(), gradient);
        m_shadow.paint(painter, m_card->geometry(), 26, painter.device()->devicePixelRatioF());
    }

private:
    QWidget* m_card;
    SoftShadow m_shadow{24, {0, 10}, 0.18};
};

} // namespace

namespace ShareCard {

QWidget* build(const Sources& sources, const Theme& theme, int goal, const std::optional<Mascot>& mascot,
               const QString& name)
{
    const Language language = Language::interface(sources.defaults);
    const CardTexts say{sources, language};
    const Fmt fmt(language, sources.translations, sources.words);
    const DayRecord day = sources.history.store().today();
    const DayCardFigures figures = DayCardFigures::of(day, goal, sources.history.streak());

    auto* card = new Frame(theme);
    card->setFixedWidth(width);
    auto* sections = column(card, 20, QMargins(30, 30, 30, 30));

    // The header: mascot, name, date and sentence, streak.
    auto* header = cardRow(16);
    if (mascot)
        header->addWidget(new PortraitTile(theme, MascotPortrait(sources.inventory, mascot->character, mascot->state,
                                                                 mascot->act, 0.72, 80)),
                          0, Qt::AlignVCenter);
    QWidget* pill = nullptr;
    if (figures.showsStreak()) {
        pill = new Backing(theme, &Palette::accentSoft, 0, true);
        auto* inside = new QHBoxLayout(pill);
        inside->setContentsMargins(12, 7, 12, 7);
        inside->setSpacing(6);
        const QFont font = Fonts::ui(13, QFont::DemiBold);
        const qreal side = QFontMetricsF(font).height() * 0.85;
        inside->addWidget(new CardPicture(Icons::render(QStringLiteral("flame.fill"), QSizeF(side, side),
                                                    theme.color(theme.palette().accent), ratio),
                                      side));
        inside->addWidget(new TextLine(theme, say(Phrase::of(figures.streak, "-day streak")), font, &Palette::accent));
    }
    auto* who = new QVBoxLayout;
    who->setSpacing(4);
    who->addWidget(new TextLine(theme, say.lower(name), Fonts::ui(22, QFont::Bold), &Palette::text));
    // Not a translated text: the name of the app and the date.
    who->addWidget(new TextLine(theme, say.lower(QStringLiteral("Vantel · ") + fmt.day(sources.history.todayDate())),
                                Fonts::ui(13, QFont::Medium), &Palette::secondary));
    if (mascot) {
        const QString written = icu_bridge::lower(::Mascot::written(mascot->character), "en_US");
        if (const auto line = mascot->state.line(written, sources.defaults, sources.translations, sources.words)) {
            // What the row leaves the column: the tile and the pill with their gaps.
            const qreal room = width - 60 - 132 - 16 - (pill ? pill->sizeHint().width() + 16 : 0);
            who->addSpacing(4);
            who->addWidget(new Sentence(theme, say.lower(*line), Fonts::ui(12.5), room));
        }
    }
    header->addLayout(who, 1);
    if (pill)
        header->addWidget(pill, 0, Qt::AlignVCenter);
    sections->addLayout(header);

    // Today's presses against the goal.
    auto* presses = cardRow(16);
    presses->addWidget(new Presses(theme, say.lower(fmt.integer(figures.total)), say("keys today")), 0, Qt::AlignVCenter);
    presses->addStretch(1);
    auto* ringLabel = new QWidget;
    auto* lines = column(ringLabel, 0);
    auto* percent = new TextLine(theme, say.lower(fmt.percent(figures.percent)),
                                 Fonts::ui(13, QFont::DemiBold, Fonts::Design::monospaced), &Palette::text);
    percent->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* ofGoal = new TextLine(theme, say("of goal"), Fonts::ui(9.5), &Palette::secondary);
    ofGoal->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lines->addWidget(percent, 0, Qt::AlignHCenter);
    lines->addWidget(ofGoal, 0, Qt::AlignHCenter);
    presses->addWidget(new Ring(theme, figures.progress, &Palette::accent, 7, 64, ringLabel), 0, Qt::AlignVCenter);
    sections->addLayout(presses);

    sections->addWidget(new HourBars(theme, day, figures));

    // The figures of the day.
    auto* stats = cardRow(0);
    const QString topKey = figures.topKey ? sources.keyNames.name(int(*figures.topKey)) : QStringLiteral("\u2014");
    const std::pair<Phrase, QString> cells[] = {
        {"Active", fmt.duration(figures.activeMinutes)},
        {"Clicks", fmt.integer(figures.clicks)},
        {"Peak", translated(Phrase::of(figures.peak, "/min"), language, sources.translations, sources.words)},
        {"Top key", topKey},
    };
    for (const auto& cell : cells) {
        auto* stat = new QWidget;
        auto* inside = column(stat, 5);
        inside->addWidget(new TextLine(theme, say(cell.first), Fonts::ui(12.5), &Palette::secondary));
        inside->addWidget(new TextLine(theme, say.lower(cell.second), Fonts::ui(17, QFont::Medium, Fonts::Design::monospaced),
                                       &Palette::text));
        stats->addWidget(stat, 1);
    }
    sections->addLayout(stats);

    // The top three keys, apps and shortcuts, on a day with presses.
    const auto tops = DayCardFigures::tops(day, sources.settings.tracksApps(), sources.ownAppId);
    if (!tops.isEmpty()) {
        auto* blocks = cardRow(12);
        auto block = [&](const Phrase& title) {
            auto* box = new Backing(theme, &Palette::background, 14);
            auto* inside = column(box, 10, QMargins(14, 14, 14, 14));
            inside->addWidget(new CapsLabel(theme, translated(title, language, sources.translations, sources.words), language));
            blocks->addWidget(box, 1, Qt::AlignTop);
            return inside;
        };
        auto line = [&](QVBoxLayout* inside, const QList<QWidget*>& parts, qint64 count, int gap) {
            auto* holder = new QWidget;
            holder->setFixedHeight(26);
            auto* items = new QHBoxLayout(holder);
            items->setContentsMargins(0, 0, 0, 0);
            items->setSpacing(8);
            auto* labels = new QHBoxLayout;
            labels->setSpacing(gap);
            for (QWidget* part : parts)
                labels->addWidget(part, 0, Qt::AlignVCenter);
            items->addLayout(labels);
            items->addStretch(1);
            items->addWidget(new TextLine(theme, say.lower(fmt.compact(count)),
                                          Fonts::ui(12.5, QFont::Medium, Fonts::Design::monospaced), &Palette::secondary));
            inside->addWidget(holder);
        };
        auto* keys = block("Top keys");
        for (const auto& [code, count] : tops.keys)
            line(keys, {new KeyChip(theme, say.lower(sources.keyNames.shortLabel(int(code))), 24)}, count, 8);
        keys->addStretch(1);
        if (!tops.apps.isEmpty()) {
            auto* apps = block("Top apps");
            for (const auto& [id, count] : tops.apps) {
                const AppInfo::Info info = sources.apps.lookup(id);
                // The app's own case rules, exempt from the card's lower-casing.
                auto* appName = new TextLine(theme, icu_bridge::lowerName(info.name), Fonts::ui(13, QFont::Medium), &Palette::text);
                line(apps, {new CardPicture(info.icon, 22), appName}, count, 8);
            }
            apps->addStretch(1);
        }
        if (!tops.shortcuts.isEmpty()) {
            auto* shortcuts = block("Top shortcuts");
            for (const auto& [code, count] : tops.shortcuts) {
                QList<QWidget*> chips;
                for (const QString& part : Shortcut::parts(int(code), sources.keyNames))
                    chips.append(new KeyChip(theme, say.lower(part), 24));
                line(shortcuts, chips, count, 3);
            }
            shortcuts->addStretch(1);
        }
        sections->addLayout(blocks);
    }

    // The footer.
    auto* footer = cardRow(6);
    footer->addWidget(new TextLine(theme, say("Counts presses, never what you type."), Fonts::ui(11.5), &Palette::tertiary));
    footer->addStretch(1);
    footer->addWidget(new CardPicture(AppIcon::image(18, ratio), 18), 0, Qt::AlignVCenter);
    footer->addWidget(new TextLine(theme, QStringLiteral("vantel"), Fonts::ui(13, QFont::DemiBold, Fonts::Design::rounded),
                                   &Palette::secondary),
                      0, Qt::AlignVCenter);
    sections->addLayout(footer);
    return card;
}

QImage render(const Sources& sources, const std::optional<Mascot>& mascot)
{
    LightScheme light;
    Theme theme(sources.defaults, light);
    theme.pin(Shade::light);
    auto backdrop = std::make_unique<Backdrop>(
        theme, build(sources, theme, goal, mascot, sources.settings.userName()));
    // Laid out and drawn offscreen: never mapped on the desktop.
    backdrop->setAttribute(Qt::WA_DontShowOnScreen);
    backdrop->show();
    backdrop->layout()->activate();
    const QSize size = backdrop->size();
    if (size.width() != width + 2 * margin || size.height() <= 2 * margin)
        return {};
    QImage drawn((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull())
        return {};
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::white);
    backdrop->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    backdrop->hide();

    // Opaque 8-bit RGB over white, the fourth byte ignored.
    QImage flat(drawn.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.fill(Qt::white);
    drawn.setDevicePixelRatio(1);
    QPainter painter(&flat);
    painter.drawImage(0, 0, drawn);
    painter.end();
    return flat;
}

QList<Encoding> encodings()
{
    return {{QStringLiteral("image/png"), "png"}, {QStringLiteral("image/tiff"), "tiff"}};
}

bool put(QClipboard& clipboard, const QImage& image, const QList<Encoding>& encodings)
{
    if (image.isNull() || encodings.isEmpty())
        return false;
    QList<QByteArray> encoded;
    for (const Encoding& encoding : encodings) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, encoding.format);
        if (!writer.write(image) || bytes.isEmpty())
            return false;  // nothing touched yet: the clipboard keeps what the user had
        encoded.append(bytes);
    }
    auto* data = new QMimeData;
    for (qsizetype i = 0; i < encodings.size(); ++i)
        data->setData(encodings[i].mimeType, encoded[i]);
    clipboard.setMimeData(data);
    // Ours only while the clipboard still serves this very data.
    const QMimeData* now = clipboard.mimeData();
    if (now != data)
        return false;
    for (const Encoding& encoding : encodings)
        if (!now->hasFormat(encoding.mimeType))
            return false;
    return true;
}

bool copy(const Sources& sources, const std::optional<MascotState>& mascot, QClipboard& clipboard,
          const QList<Encoding>& encodings)
{
    // The move is asked for first and stands even when the copy then fails.
    const auto move = sources.inventory.showcaseMove(sources.random);
    if (move && sources.acts)
        ::Mascot::play(*move, *sources.acts, std::nullopt, false);
    std::optional<Mascot> drawn;
    if (mascot)
        drawn = Mascot{sources.settings.mascot(), *mascot, move};
    return put(clipboard, render(sources, drawn), encodings);
}

} // namespace ShareCard
