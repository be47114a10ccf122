#include "dashboard/ActivityTooltip.h"

#include "talk/AppInfo.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "ui/CapsLabel.h"
#include "ui/ChartKit.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The 9 px rounded square of a reading.
class Swatch final : public ThemedWidget {
public:
    Swatch(const Theme& theme, Color Palette::*color) : ThemedWidget(theme), m_color(color) { setFixedSize(9, 9); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ChartKit::fillBar(painter, QRectF(rect()), role(m_color), 2);
    }

private:
    Color Palette::*m_color;
};

// An app's icon at 18 px from its 64-pixel copy.
class SmallIcon final : public QWidget {
public:
    explicit SmallIcon(QImage icon) : m_icon(std::move(icon)) { setFixedSize(18, 18); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), m_icon);
    }

private:
    QImage m_icon;
};

QWidget* row(const QList<QWidget*>& parts, int spacing)
{
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* part : parts)
        layout->addWidget(part, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return widget;
}

} // namespace

HatchSwatch::HatchSwatch(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent)
{
    setFixedSize(9, 9);
}

void HatchSwatch::fill(QPainter& painter, const QPainterPath& path, const Theme& theme, double opacity)
{
    const QColor secondary = theme.color(theme.palette().secondary);
    ChartKit::hatch(painter, path, ChartKit::faded(secondary, 0.22 * opacity), ChartKit::faded(secondary, 0.75 * opacity),
                    1.2, 4);
}

void HatchSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fill(painter, ContinuousCorners::rect(QRectF(rect()), 2), theme(), 1);
}

bool ActivityTooltip::hasActivity(const ActivityBucket& bucket)
{
    return addCapped(addCapped(bucket.presses, bucket.leftClicks), bucket.rightClicks) >= 1 || bucket.active >= 1;
}

// g++ 12 at -O1 (the sanitizer build) takes the moved phrase's empty optionals for uninitialized here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::optional<Phrase> ActivityTooltip::appsNote(const ActivityBucket& bucket, bool tracksApps)
{
    if (!bucket.apps.isEmpty() || !hasActivity(bucket))
        return std::nullopt;
    return tracksApps ? Phrase("No per-app numbers for this one yet")
                      : Phrase("Per-app stats are off \u00B7 turn on in Settings");
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

QString ActivityTooltip::appName(const QString& name)
{
    return icu_bridge::lowerName(name);
}

ActivityTooltip::ActivityTooltip(const Theme& theme, InterfaceText texts, const AppInfo& appInfo,
                                 const ActivityBucket& bucket, bool tracksApps, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const Fmt fmt(m_texts.defaults(), m_texts.translations(), m_texts.words());
    const auto say = [this](const Phrase& phrase) { return m_texts(phrase); };
    const QFont value = Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced);
    const QFont name = Fonts::ui(11.5);
    const QString dash = QStringLiteral("\u2014");

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    auto* title = new TextLine(theme, bucket.title, Fonts::ui(13, QFont::DemiBold), &Palette::text);
    title->setMinimumWidth(250);
    stack->addWidget(title);

    // Three rows of two readings.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(7);
    const auto reading = [&](QWidget* mark, const QString& figure, const char* label) {
        m_readings.append(figure + QLatin1Char(' ') + say(label));
        return row({mark, new TextLine(theme, figure, value, &Palette::text),
                    new TextLine(theme, say(label), name, &Palette::secondary)},
                   6);
    };
    grid->addWidget(reading(new Swatch(theme, &Palette::accent), fmt.integer(bucket.presses), "keys"), 0, 0);
    grid->addWidget(reading(new Swatch(theme, &Palette::highlight), fmt.duration(bucket.active / 60), "active"), 0, 1);
    grid->addWidget(reading(new Swatch(theme, &Palette::clickLeft), fmt.integer(bucket.leftClicks), "left clicks"), 1,
                    0);
    grid->addWidget(
        reading(new Swatch(theme, &Palette::clickRight), fmt.integer(bucket.rightClicks), "right clicks"), 1, 1);
    grid->addWidget(reading(new HatchSwatch(theme), fmt.duration(bucket.pointer / 60), "mouse moving"), 2, 0);
    if (bucket.brightness) {
        auto* sun = new SymbolIcon(theme, QStringLiteral("sun.max"), 9.5, &Palette::secondary);
        sun->setFixedWidth(9);
        grid->addWidget(reading(sun, fmt.percent(std::llround(*bucket.brightness * 100)), "brightness"), 2, 1);
    }
    stack->addLayout(grid);

    if (!bucket.apps.isEmpty()) {
        // Listed whenever the bucket has them, even when per-app counting was switched off since.
        stack->addWidget(new Hairline(theme));
        auto* apps = new QGridLayout;
        apps->setHorizontalSpacing(16);
        apps->setVerticalSpacing(7);
        const QFont heading = Fonts::ui(10.5, QFont::Medium);
        const QFont number = Fonts::ui(12, QFont::Medium, Fonts::Design::monospaced);
        apps->addWidget(new CapsLabel(theme, say("Apps"), m_texts.language()), 0, 0, Qt::AlignLeft);
        const char* columns[] = {"keys", "clicks", "time"};
        for (int c = 0; c < 3; ++c)
            apps->addWidget(new TextLine(theme, say(columns[c]), heading, &Palette::tertiary), 0, c + 1,
                            Qt::AlignRight);
        for (qsizetype i = 0; i < std::min<qsizetype>(bucket.apps.size(), listedApps); ++i) {
            const ActivityBucket::AppSlice& slice = bucket.apps[i];
            const AppInfo::Info info = appInfo.lookup(slice.id);
            // Names come from desktop files: drawn as plain text, one line, at most 130 px.
            auto* label = new TextLine(theme, appName(info.name), Fonts::ui(12.5, QFont::Medium), &Palette::text);
            label->setMaximumWidth(130);
            apps->addWidget(row({new SmallIcon(info.icon), label}, 8), int(i) + 1, 0);
            const QString cells[] = {m_texts.lower(fmt.compact(slice.presses)),
                                     slice.clicks < 1 ? dash : m_texts.lower(fmt.compact(slice.clicks)),
                                     slice.seconds < 60 ? dash : fmt.duration(slice.seconds / 60)};
            for (int c = 0; c < 3; ++c)
                apps->addWidget(new TextLine(theme, cells[c], number, &Palette::text), int(i) + 1, c + 1,
                                Qt::AlignRight);
            m_appRows.append(QStringList{appName(info.name), cells[0], cells[1], cells[2]}.join(QLatin1Char('|')));
        }
        stack->addLayout(apps);
    } else if (const auto note = appsNote(bucket, tracksApps)) {
        m_note = say(*note);
        stack->addWidget(new TextLine(theme, *m_note, Fonts::ui(11.5), &Palette::tertiary));
    }
}
