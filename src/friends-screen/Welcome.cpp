#include "friends-screen/Welcome.h"

#include "economy/Inventory.h"
#include "friends-screen/ScreenParts.h"
#include "mascot/MascotViewModel.h"
#include "platform/Defaults.h"
#include "ui/Buttons.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/NoServerLine.h"
#include "ui/Settings.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal leftWidth = 420;

// One explanatory step: its symbol in a soft disc, a title and a sentence under it.
QWidget* welcomeStep(const ScreenServices& s, const QString& icon, const Phrase& title, const Phrase& detail, QWidget* parent)
{
    struct Disc final : ThemedWidget {
        QString symbol;
        Disc(const Theme& theme, QString icon, QWidget* parent) : ThemedWidget(theme, parent), symbol(std::move(icon))
        {
            setFixedSize(30, 30);
        }
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(role(&Palette::accentSoft));
            painter.drawEllipse(QRectF(0, 0, 30, 30));
            painter.drawImage(QRectF(8, 8, 14, 14),
                              Icons::render(symbol, QSizeF(14, 14), role(&Palette::accent), devicePixelRatioF()));
        }
    };
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    box->addWidget(new Disc(s.theme, icon, row), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new PlainText(s.theme, s.texts.rendered(title), Fonts::ui(13.5, QFont::DemiBold), &Palette::text,
                                    false, row));
    column->addWidget(new PlainText(s.theme, s.texts.rendered(detail), Fonts::ui(12), &Palette::secondary, true, row));
    box->addLayout(column, 1);
    return row;
}

// The left column's light: accentSoft in the top leading corner to the card colour.
class WelcomeGlow final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QLinearGradient gradient(rtl ? QPointF(width(), 0) : QPointF(0, 0),
                                 rtl ? QPointF(0, height()) : QPointF(width(), height()));
        gradient.setColorAt(0, role(&Palette::accentSoft));
        gradient.setColorAt(1, role(&Palette::card));
        painter.setRenderHint(QPainter::Antialiasing);
        // Rounded on the card's outer side, like the card around it.
        const ContinuousCorners::Radii radii = rtl ? ContinuousCorners::Radii{0, 11, 11, 0}
                                                   : ContinuousCorners::Radii{11, 0, 0, 11};
        painter.fillPath(ContinuousCorners::rect(rect(), radii), gradient);
    }
};

} // namespace

Welcome::Welcome(const ScreenServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services),
      m_model(services.friends, services.account, services.defaults, services.settings.userName(),
              services.settingsFile)
{
    setLayoutDirection(s.texts.direction());
    auto* card = new QHBoxLayout(this);
    card->setContentsMargins(1, 1, 1, 1);
    card->setSpacing(0);

    m_left = new WelcomeGlow(s.theme, this);
    m_left->setFixedWidth(int(leftWidth));
    auto* middle = new QVBoxLayout(m_left);
    middle->setContentsMargins(0, 20, 0, 0);  // the pair sits 10 points below the middle
    middle->addStretch();
    auto* figures = new QHBoxLayout;
    middle->addLayout(figures);
    middle->addStretch();
    figures->setSpacing(26);
    figures->addStretch();
    m_stage = new FriendsScreenStage(s.theme, s.settings.mascot(), MascotViewModel::worn(s.inventory), 150, m_left);
    figures->addWidget(m_stage, 0, Qt::AlignBottom);
    figures->addWidget(new FriendToBe(s.theme, 110, m_left), 0, Qt::AlignBottom);
    figures->addStretch();
    card->addWidget(m_left);

    auto* right = new QWidget(this);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(18);
    column->addStretch();
    auto* heading = new QVBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("Send your mascot to your friends")),
                                     Fonts::ui(22, QFont::Bold), &Palette::text, true, right));
    heading->addWidget(new PlainText(
        s.theme,
        s.texts.rendered(Phrase("Add each other with a code, then say hi or send a gift: your mascot pops up on their screen.")),
        Fonts::ui(13), &Palette::secondary, true, right));
    column->addLayout(heading);
    auto* steps = new QVBoxLayout;
    steps->setSpacing(12);
    steps->addWidget(welcomeStep(s, QStringLiteral("person.badge.plus"), Phrase("Add each other with a code"),
                          Phrase("Nothing comes from anyone you haven't said yes to."), right));
    steps->addWidget(welcomeStep(s, QStringLiteral("hand.wave.fill"), Phrase("A hello, a gift, a line to say"),
                          Phrase("Moves, things to wear and lines to say all come off the wheel."), right));
    steps->addWidget(welcomeStep(s, QStringLiteral("moon.zzz.fill"), Phrase("Quiet hours"),
                          Phrase("Sent at night, it waits till morning."), right));
    column->addLayout(steps);
    auto* privacy = new QHBoxLayout;
    privacy->setSpacing(6);
    privacy->addWidget(new SymbolIcon(s.theme, QStringLiteral("lock.shield"), 12, &Palette::secondary, right), 0,
                       Qt::AlignTop);
    privacy->addWidget(new PlainText(
                           s.theme,
                           s.texts.rendered(Phrase("Shared: your name, your mascot and what it's wearing, language, time "
                                                   "zone and quiet hours, and anything of your days you choose to show. "
                                                   "Never your keys or what you type.")),
                           Fonts::ui(11.5), &Palette::secondary, true, right),
                       1);
    column->addLayout(privacy);

    m_nameRow = new QWidget(right);
    auto* nameRow = new QHBoxLayout(m_nameRow);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(10);
    nameRow->addStretch();
    auto* name = new CapsuleField(s.theme, QStringLiteral("person.crop.circle"), s.texts.rendered(Phrase("your name")),
                                  Fonts::ui(14, QFont::Medium), &Palette::border, QMargins(14, 10, 14, 10), m_nameRow);
    name->setFixedWidth(240);
    m_field = name->edit();
    m_field->setText(m_model.nickname());
    nameRow->addWidget(name);
    m_join = new BigButton(s.theme, s.texts.rendered(m_model.joinLabel()), Chime::press, s.sound, m_nameRow);
    m_join->fitLabels({s.texts.rendered(Phrase("Join")), s.texts.rendered(Phrase("Joining…"))});
    nameRow->addWidget(m_join);
    nameRow->addStretch();
    column->addWidget(m_nameRow);
    m_noServer = new NoServerLine(s.theme, s.texts.rendered(m_model.notice(s.texts.direction())),
                                  Fonts::ui(13.5, QFont::Medium), right);
    column->addWidget(m_noServer);

    m_problemRow = new QWidget(right);
    auto* problemRow = new QHBoxLayout(m_problemRow);
    problemRow->setContentsMargins(0, 0, 0, 0);
    problemRow->setSpacing(10);
    problemRow->addStretch();
    m_problem = new ProblemLine(s.theme, QString(), m_problemRow);
    problemRow->addWidget(m_problem);
    m_suggestion = new PillButton(s.theme, QString(), false, Chime::tap, s.sound, m_problemRow);
    problemRow->addWidget(m_suggestion);
    problemRow->addStretch();
    column->addWidget(m_problemRow);
    column->addStretch();
    card->addWidget(right, 1);

    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setNickname(text); });
    connect(m_field, &QLineEdit::returnPressed, &m_model, &WelcomeModel::join);
    connect(m_join, &QAbstractButton::clicked, &m_model, &WelcomeModel::join);
    connect(m_suggestion, &QAbstractButton::clicked, &m_model, &WelcomeModel::useSuggestion);
    connect(&m_model, &WelcomeModel::changed, this, &Welcome::refresh);
    connect(&s.inventory, &Inventory::changed, this, &Welcome::refreshFigure);
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == u"mascot")
            refreshFigure();
    });
    refresh();
}

void Welcome::refreshFigure()
{
    m_stage->setFigure(s.settings.mascot(), MascotViewModel::worn(s.inventory));
}

void Welcome::refresh()
{
    if (m_field->text() != m_model.nickname()) {
        const int cursor = std::min(m_field->cursorPosition(), int(m_model.nickname().size()));
        m_field->setText(m_model.nickname());
        m_field->setCursorPosition(cursor);
    }
    const bool offered = m_model.offersJoin();
    m_nameRow->setVisible(offered);
    m_noServer->setVisible(!offered);
    if (!offered)
        m_noServer->setText(s.texts.rendered(m_model.notice(s.texts.direction())));
    m_join->setText(s.texts.rendered(m_model.joinLabel()));
    m_join->setEnabled(m_model.canJoin());
    const auto& problem = m_model.problem();
    m_problemRow->setVisible(problem.has_value() && offered);
    if (problem) {
        m_problem->setText(problem->message);
        m_suggestion->setVisible(problem->suggestion.has_value());
        if (problem->suggestion)
            m_suggestion->setText(s.texts.rendered(Phrase::of("Use ", *problem->suggestion)));
        m_suggestion->setEnabled(!m_model.busy());
        m_suggestion->updateGeometry();
    }
}

void Welcome::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = ContinuousCorners::rect(rect(), 12);
    painter.fillPath(shape, role(&Palette::card));
    // Both columns take the rounded corners: the left one's light is drawn inside the same shape.
    painter.setClipPath(shape);
    painter.setPen(QPen(role(&Palette::border), 1));
    painter.drawPath(ContinuousCorners::insideStroke(rect(), 12));
}
