#include "menubar/MenuBarView.h"

#include "activity/KeyStore.h"
#include "mascot/HeaderLooks.h"
#include "platform/Defaults.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "ui/Bar.h"
#include "ui/Buttons.h"
#include "ui/CapsLabel.h"
#include "ui/FocusRing.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/HourlyChart.h"
#include "ui/PlainText.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "watchers/Updates.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int inset = 16;
constexpr int rowReach = 8;  // the rows reach this far into the margin on each side
// The rows' content: the panel less its insets, plus the reach, less the row's own padding.
constexpr int rowContent = MenuBarView::panelWidth - 2 * inset + 2 * rowReach - 16;

} // namespace

// One row's label: icon, title, an optional detail and an optional check mark at the end.
class MenuBarView::RowLabel final : public QWidget {
public:
    RowLabel(const Theme& theme, QWidget* parent) : QWidget(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(9);
        icon = new SymbolIcon(theme, QString(), 12, &Palette::secondary, this);
        icon->setFixedWidth(16);
        title = new TextLine(theme, QString(), Fonts::ui(13), &Palette::text, this);
        detail = new TextLine(theme, QString(), Fonts::ui(11, QFont::Medium, Fonts::Design::monospaced),
                              &Palette::tertiary, this);
        detail->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        check = new SymbolIcon(theme, QStringLiteral("checkmark"), 11, &Palette::accent, this);
        row->addWidget(icon);
        row->addWidget(title);
        row->addStretch(1);
        row->addWidget(detail);
        row->addWidget(check);
        setFixedWidth(rowContent);
    }

    void show(const MenuBarViewModel::Row& row, const QString& text, const QString& extra)
    {
        icon->setSymbol(row.icon);
        icon->setColor(row.accent ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::secondary));
        title->setText(text);
        title->setTextColor(row.accent ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::text));
        detail->setText(extra);
        detail->setVisible(!extra.isEmpty());
        check->setVisible(row.checked);
    }

    SymbolIcon* icon;
    TextLine* title;
    TextLine* detail;
    SymbolIcon* check;
};

struct MenuBarView::Row {
    MenuBarViewModel::Action action;
    RowButton* button;
    RowLabel* label;
};

MenuBarView::MenuBarView(const Theme& theme, Services services, QWidget* parent)
    : ThemedWidget(theme, parent), s(std::move(services)), m_model(s.model)
{
    m_model->setParent(this);
    setFixedWidth(panelWidth);
    setLayoutDirection(s.texts.direction());
    // As in the dashboard: the panel itself holds the focus while no control does, so a key acts on
    // nothing until Tab reaches a control, and the ring shows which one that is.
    setFocusPolicy(Qt::ClickFocus);
    const auto text = [this](const Phrase& phrase) { return s.texts(phrase); };
    // The rows reach into the margin; everything above them keeps the full inset.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(inset - rowReach, inset, inset - rowReach, inset);
    outer->setSpacing(14);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(rowReach, 0, rowReach, 0);
    column->setSpacing(14);
    outer->addLayout(column);

    // The header: the mascot, today's presses, the pace.
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    if (s.makeMascot)
        header->addWidget(s.makeMascot(this), 0, Qt::AlignVCenter);
    auto* today = new QVBoxLayout;
    today->setSpacing(4);
    today->addWidget(new CapsLabel(theme, s.texts.rendered("Today"), s.texts.language(), this));
    m_presses = new TextLine(theme, QString(), Fonts::ui(30, QFont::Medium, Fonts::Design::monospaced), &Palette::accent,
                             this);
    m_presses->setMinimumScale(0.7);
    today->addWidget(m_presses);
    header->addLayout(today, 1);
    header->addSpacing(4);
    auto* pace = new QHBoxLayout;
    pace->setSpacing(3);
    m_pace = new TextLine(theme, QString(), Fonts::ui(15, QFont::Medium, Fonts::Design::monospaced), &Palette::text, this);
    pace->addWidget(m_pace, 0, Qt::AlignBottom);
    pace->addWidget(new TextLine(theme, text(Phrase("/min")), Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced),
                                 &Palette::tertiary, this),
                    0, Qt::AlignBottom);
    header->addLayout(pace);
    column->addLayout(header);

    // The line holds the mascot's name, the user's own text: plain.
    m_status = new PlainText(theme, QString(), Fonts::ui(12), &Palette::secondary, true, this);
    column->addWidget(m_status);

    m_chart = new HourlyChart(theme, QList<qint64>(24, 0), std::nullopt, this);
    m_chart->setFixedHeight(56);
    column->addWidget(m_chart);

    const auto figureRow = [&](const Phrase& title, TextLine*& figure) {
        auto* row = new QHBoxLayout;
        row->addWidget(new TextLine(theme, text(title), Fonts::ui(12.5), &Palette::secondary, this));
        row->addStretch(1);
        figure = new TextLine(theme, QString(), Fonts::ui(11.5, QFont::Normal, Fonts::Design::monospaced),
                              &Palette::secondary, this);
        row->addWidget(figure);
        return row;
    };
    column->addLayout(figureRow("Active time", m_active));
    auto* goal = new QVBoxLayout;
    goal->setSpacing(7);
    goal->addLayout(figureRow("Daily goal", m_goal));
    m_bar = new ProgressBar(theme, 0, &Palette::accent, this);
    goal->addWidget(m_bar);
    column->addLayout(goal);

    auto* allow = new PillButton(theme, text(Phrase("Allow input access…")), true, Chime::press, s.sound, this);
    allow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(allow, &QAbstractButton::clicked, this, [this] { m_model->askInputAccess(); });
    m_permission = allow;
    column->addWidget(allow);

    column->addWidget(new Hairline(theme, this));

    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    for (const MenuBarViewModel::Row& each : m_model->rows([](const QDateTime&) { return QString(); })) {
        auto* label = new RowLabel(theme, this);
        auto* button = new RowButton(theme, label, each.sound, s.sound, this);
        auto* row = new Row{each.action, button, label};
        m_rows << row;
        if (each.action == MenuBarViewModel::Action::settings && s.markSettingsRow)
            s.markSettingsRow(button);
        connect(button, &QAbstractButton::clicked, this, [this, row] {
            if (row->action == MenuBarViewModel::Action::silence) {
                if (s.openSilenceMenu)
                    s.openSilenceMenu(row->button, m_model->mascotName());
                return;
            }
            m_model->perform(row->action);
            refresh();
        });
        rows->addWidget(button);
    }
    outer->addLayout(rows);
    m_ring = new FocusRing(theme, this);

    connect(m_model, &MenuBarViewModel::changed, this, &MenuBarView::refresh);
    // Live while open: a committed press, a permission, a setting, the silence, the update state.
    if (s.onChange)
        s.onChange(this, [this] { refresh(); });
    const MenuBarViewModel::Services& read = m_model->services();
    connect(&read.store, &KeyStore::changed, this, &MenuBarView::refresh);
    connect(&read.defaults, &platform::Defaults::changed, this, &MenuBarView::refresh);
    if (read.updates)
        connect(read.updates, &Updates::availableChanged, this, &MenuBarView::refresh);
    refresh();
    m_model->refresh();
}

MenuBarView::~MenuBarView()
{
    qDeleteAll(m_rows);
}

void MenuBarView::refresh()
{
    const Fmt fmt(s.texts.defaults(), s.texts.translations(), s.texts.words());
    const MenuBarViewModel::Day day = m_model->day();
    m_presses->setText(fmt.integer(day.presses));
    m_pace->setText(QString::number(day.perMinute));
    const auto line = s.statusLine ? s.statusLine(m_model->mascotName()) : std::nullopt;
    m_status->setText(line ? s.texts.lower(*line) : QString());
    m_status->setVisible(line.has_value());

    m_chart->setHours(QList<qint64>(day.hours.begin(), day.hours.end()));
    m_chart->setCurrentHour(day.currentHour);

    m_active->setText(s.texts.lower(fmt.duration(day.activeMinutes)));
    m_goal->setText(s.texts(day.goalText));
    m_bar->setFraction(day.progress);
    m_permission->setVisible(m_model->asksPermission());

    const Language language = s.texts.language();
    const auto rows = m_model->rows([language](const QDateTime& at) { return HeaderLooks::shortTime(at, language); });
    for (qsizetype i = 0; i < rows.size() && i < m_rows.size(); ++i) {
        const QString title = s.texts(rows[i].title);
        m_rows[i]->label->show(rows[i], title, rows[i].detail ? s.texts.lower(*rows[i].detail) : QString());
        m_rows[i]->button->setAccessibleName(title);  // the row shows its title in a label of its own
    }
    adjustSize();
}

void MenuBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    const qreal radius = theme().windowsBlend() ? 12 : 0;  // square on a desktop that does not blend
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, role(&Palette::background));
    // The rim: a faint edge that keeps the panel apart from a window of the same colour.
    const bool dark = theme().shade() == Shade::dark;
    painter.setPen(QPen(dark ? QColor(255, 255, 255, 36) : QColor(0, 0, 0, 26), 1));
    painter.drawPath(shape);
}
