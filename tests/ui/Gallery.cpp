#include "Gallery.h"

#include "ThemeFixture.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/AttentionBadge.h"
#include "ui/Bar.h"
#include "ui/Buttons.h"
#include "ui/CapsLabel.h"
#include "ui/Card.h"
#include "ui/Chip.h"
#include "ui/ChipPicker.h"
#include "ui/Coin.h"
#include "ui/CoinAmount.h"
#include "ui/Hairline.h"
#include "ui/HoverCard.h"
#include "ui/MiniBars.h"
#include "ui/RankedRow.h"
#include "ui/Ring.h"
#include "ui/SectionHeader.h"
#include "ui/StatCell.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class Backdrop final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), role(&Palette::background)); }
};

QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 10)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return holder;
}

QWidget* column(std::initializer_list<QWidget*> widgets, int spacing = 10)
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return holder;
}

} // namespace

namespace Gallery {

QImage render(const Theme& theme, qreal ratio)
{
    Backdrop panel(theme);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    const auto text = [&](const QString& s, qreal size, ThemeColor color = &Palette::text) {
        return new TextLine(theme, s, Fonts::ui(size), color);
    };

    auto* picker = new ChipPicker(theme, {{"Day", 0}, {"Week", 1}, {"Month", 2}, {"Year", 3}}, 1, {3},
                                  QStringLiteral("Needs a year of records"));
    layout->addWidget(new SectionHeader(theme, "Activity", "Keys and clicks, hour by hour", picker));

    auto* goal = new Ring(theme, 0.68, &Palette::accent, 9, 76, text("68%", 15));
    auto* goalBody = column({row({new CapsLabel(theme, "daily goal", Language::english),
                                  new Chip(theme, "12 days", QStringLiteral("flame.fill"), Chip::Style::highlight)}),
                             row({goal, column({text("6,812 keys", 15), text("of 10,000", 12.5, &Palette::secondary),
                                                new ProgressBar(theme, 0.68, &Palette::accent)})}, 16)});
    auto* statRow = new StatRow({new StatCell(theme, "Keys", "24,310", QStringLiteral("+12% vs yesterday"), &Palette::accent),
                                 new StatCell(theme, "Clicks", "3,022", std::nullopt, &Palette::text),
                                 new StatCell(theme, "Active", "5h 12m", QStringLiteral("longest yet"), Theme::green)});
    layout->addWidget(row({new Card(theme, 22, std::nullopt, goalBody), new Card(theme, 16, std::nullopt, statRow)}, 14));

    Translations translations;
    Words words;
    const Fmt fmt(Language::english, translations, words);
    auto* ranked = new QWidget;
    auto* rankedLayout = new QVBoxLayout(ranked);
    rankedLayout->setContentsMargins(0, 0, 0, 0);
    rankedLayout->setSpacing(4);
    const QList<std::tuple<QString, qint64, qreal>> keys{{"Space", 4210, 1.0}, {"E", 2100, 0.5}, {"Backspace", 999, 0.24},
                                                        {"Q", 3, 0.001}};
    int place = 1;
    for (const auto& [name, count, fraction] : keys) {
        auto* bar = new Bar(theme, fraction, &Palette::accent, 6);
        bar->setFixedHeight(6);
        rankedLayout->addWidget(new RankedRow(theme, place++, fmt.compact(count), QStringLiteral("%1%").arg(int(fraction * 40)),
                                              new Chip(theme, name), bar));
    }
    rankedLayout->addWidget(new Hairline(theme));
    rankedLayout->addWidget(new RankedRow(theme, 5, fmt.compact(1500), std::nullopt, text("no share", 12.5), new Bar(theme, 0.3, &Palette::highlight)));
    layout->addWidget(new Card(theme, 16, 12, ranked));

    layout->addWidget(row({new Chip(theme, "outline"), new Chip(theme, "accent", QStringLiteral("star.fill"), Chip::Style::accent),
                           new Chip(theme, "highlight", std::nullopt, Chip::Style::highlight), new AttentionBadge(16),
                           new AttentionBadge(22), new SymbolIcon(theme, "gearshape", 16, &Palette::secondary),
                           new SymbolIcon(theme, "moon.fill", 16, &Palette::highlight), new Coin(16), new Coin(32), new Coin(32, Coin::Metal::silver),
                           column({new CoinAmount(theme, "7", 13, QFont::DemiBold, QStringLiteral("8888")),
                                   new CoinAmount(theme, "1250", 13, QFont::DemiBold, QStringLiteral("8888"))}, 2)}));

    auto* mini = new MiniBars(theme, {0, 3, 5, 10, 1, 7, 9}, &Palette::accent, 28);
    mini->setFixedWidth(90);
    layout->addWidget(row({new PillButton(theme, "Take a break", false, Chime::tap, {}),
                           new PillButton(theme, "Start", true, Chime::tap, {}), mini,
                           new Ring(theme, 0.25, &Palette::highlight, 4, 28), new Ring(theme, 1.2, Theme::red, 4, 28),
                           new ChipPicker(theme, {{"classic", 0}, {"soft", 1}}, 0, {}, std::nullopt, true)}));

    auto* rowButton = new RowButton(theme, text("Open dashboard", 13), Chime::tap, {});
    auto* bare =
        new BareButton(theme, new Chip(theme, "bare", QStringLiteral("gift.fill"), Chip::Style::accent), Chime::tap, {});
    auto* area = new QWidget;
    area->setFixedSize(360, 70);
    auto* anchor = new HoverCardAnchor(
        new HoverCard(theme, column({text("Tuesday 14:00", 12.5), text("1,204 keys <b>not bold</b>", 12, &Palette::secondary)}, 2)),
        area);
    anchor->setGeometry(area->rect());
    layout->addWidget(row({column({rowButton, bare}), area}));
    layout->addStretch(1);

    panel.resize(760, panel.sizeHint().height() + 10);
    panel.ensurePolished();
    layout->activate();
    // Hover states shown as they look under the pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(rowButton, &enter);
    anchor->showAt(QPointF(330, 2), true);
    return renderWidget(panel, ratio, panel.size());
}

} // namespace Gallery
