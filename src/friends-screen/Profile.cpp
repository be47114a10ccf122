#include "friends-screen/Profile.h"

#include "economy/Inventory.h"
#include "friends-screen/FriendList.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends-screen/QuietHoursEditor.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/SharedStatsEditor.h"
#include "friends/FriendsState.h"
#include "friends/ProfileRecord.h"
#include "friends/SharedStat.h"
#include "mascot/MascotViewModel.h"
#include "platform/Defaults.h"
#include "ui/Buttons.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"
#include "ui/Settings.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A symbol that is the whole of a button: pressed, it shrinks a little.
class SymbolButton final : public QPushButton {
public:
    SymbolButton(const Theme& theme, const QString& symbol, qreal size, std::optional<Chime> sound,
                 PressSound::Player player, QWidget* parent)
        : QPushButton(parent), m_sound(sound, std::move(player))
    {
        KitStyle::dress(this, theme, KitStyle::Kind::bareSymbol);
        KitStyle::setSymbol(this, symbol);
        new PressMotion(this);  // the style shrinks the symbol with it
        setFixedSize(int(std::ceil(size)) + 4, int(std::ceil(size)) + 4);
        setCursor(Qt::PointingHandCursor);
        kitButton(this, m_sound);
    }
    void setLook(const QString& symbol, bool faint)
    {
        KitStyle::setSymbol(this, symbol);
        KitStyle::setFaint(this, faint);
    }

private:
    PressSound m_sound;
};

// The stage's light: accentSoft at the top to the card colour, under the card's top corners.
class StageLight final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, role(&Palette::accentSoft));
        gradient.setColorAt(1, role(&Palette::card));
        painter.fillPath(ContinuousCorners::rect(rect(), ContinuousCorners::Radii{11, 11, 0, 0}), gradient);
    }
};

// The name as a button: the nickname, then a pencil, bare (the kit style's bare kind).
class NameButton final : public QPushButton {
public:
    NameButton(const ScreenServices& s, QWidget* parent)
        : QPushButton(parent), m_sound(Chime::click, s.sound)
    {
        KitStyle::dress(this, s.theme, KitStyle::Kind::bare);
        setCursor(Qt::PointingHandCursor);
        setToolTip(ToolTip::plain(s.texts.rendered(Phrase("change the name your friends see"))));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addStretch();
        name = new TextLine(s.theme, QString(), Fonts::ui(18, QFont::Bold), &Palette::text, this);
        row->addWidget(name);
        row->addWidget(new SymbolIcon(s.theme, QStringLiteral("pencil"), 10.5, &Palette::tertiary, this));
        row->addStretch();
        for (QWidget* child : findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        kitButton(this, m_sound);  // named after its help
    }
    QSize sizeHint() const override { return {234, 26}; }
    QSize minimumSizeHint() const override { return layout()->totalMinimumSize(); }
    TextLine* name;

private:
    PressSound m_sound;
};

} // namespace

// ---- CodeChip

CodeChip::CodeChip(const ScreenServices& services, OwnCardModel& card, QWidget* parent)
    : QAbstractButton(parent), s(services), m_card(card), m_sound(Chime::tap, services.sound),
      m_press(new PressMotion(this)),
      // The copied look springs in at a click and fades out when its time is up.
      m_copied(new FlagLook(this, card.copied(), {QStringLiteral("checkmark.circle.fill"), QStringLiteral("doc.on.doc")},
                            Motion::spring(0.3, 1), Motion::easeOut(0.2)))
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(ToolTip::plain(s.texts.rendered(Phrase("give it to a friend: they add you with it, you say yes"))));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    kitButton(this, m_sound);  // named after its help
    connect(this, &QAbstractButton::clicked, &card, &OwnCardModel::copyCode);
    connect(&card, &OwnCardModel::changed, this, [this] {
        m_copied->follow(m_card.copied());
        update();
    });
    connect(&s.friends, &FriendsState::meChanged, this, qOverload<>(&QWidget::update));
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

MovingValue* CodeChip::look() const
{
    return m_copied->amount();
}

SymbolSwap* CodeChip::symbol() const
{
    return m_copied->symbol();
}

QString CodeChip::caption() const
{
    return s.texts.rendered(m_card.copied() ? Phrase("Copied") : Phrase("Your code · click to copy"));
}

QString CodeChip::shownCode() const
{
    const auto& me = s.friends.me();
    return me ? owncard::codeText(me->code) : QString();
}

QSize CodeChip::sizeHint() const
{
    return {234, int(9 + TextFit::lineHeight(Fonts::ui(10.5, QFont::DemiBold)) + 3
                     + TextFit::lineHeight(Fonts::ui(23, QFont::Bold, Fonts::Design::monospaced)) + 9)};
}

void CodeChip::paintEvent(QPaintEvent*)
{
    const Palette& palette = s.theme.palette();
    const qreal copiedLook = std::clamp<qreal>(look()->value(), 0, 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor fill = blended(s.theme.color(palette.background), s.theme.color(palette.accentSoft), copiedLook);
    painter.fillPath(ContinuousCorners::rect(box, 12), m_press->darkened(fill));
    QColor dash = s.theme.color(palette.accent);
    dash.setAlphaF(0.45 + 0.35 * copiedLook);
    QPen pen(dash, 1.5);
    pen.setDashPattern({6 / 1.5, 4 / 1.5});
    painter.setPen(pen);
    painter.drawPath(ContinuousCorners::rect(box, 12));

    const QFont captionFont = Fonts::ui(10.5, QFont::DemiBold);
    QFont codeFont = Fonts::ui(23, QFont::Bold, Fonts::Design::monospaced);
    codeFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const qreal captionHeight = TextFit::lineHeight(captionFont);
    // The two captions cross-fade with the look.
    const QRectF captionBox(8, 9, width() - 16, captionHeight);
    for (const bool copied : {false, true}) {
        const qreal opacity = copied ? copiedLook : 1 - copiedLook;
        if (opacity <= 0)
            continue;
        painter.save();
        painter.setOpacity(opacity);
        painter.setPen(s.theme.color(copied ? palette.accent : palette.secondary));
        TextFit::draw(painter, captionBox,
                      s.texts.rendered(copied ? Phrase("Copied") : Phrase("Your code · click to copy")), captionFont,
                      Qt::AlignHCenter);
        painter.restore();
    }
    const QString code = shownCode();
    const qreal codeWidth = TextFit::width(codeFont, code);
    const qreal lineTop = 9 + captionHeight + 3, lineHeight = TextFit::lineHeight(codeFont);
    const qreal total = codeWidth + 9 + 15;
    const qreal left = (width() - total) / 2;
    painter.setPen(s.theme.color(palette.text));
    TextFit::draw(painter, QRectF(left, lineTop, codeWidth + 2, lineHeight), code, codeFont);
    symbol()->paint(painter, QRectF(left + codeWidth + 9, lineTop + (lineHeight - 15) / 2, 15, 15),
                    s.theme.color(palette.accent), devicePixelRatioF());
}

// ---- Profile

Profile::Profile(const ScreenServices& services, std::optional<QString> picked, std::function<void(const QString&)> pick,
                 QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services),
      m_model({services.friends, services.lists, services.account, services.pasteboard, services.texts, services.later, services.modals})
{
    setLayoutDirection(s.texts.direction());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(buildStage());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(15, 2, 15, 13);
    body->setSpacing(12);
    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(2);
    nameBlock->addWidget(buildName());
    m_friendsLine = new PlainText(s.theme, QString(), Fonts::ui(11.5), &Palette::secondary, false, this);
    m_friendsLine->setAlignment(Qt::AlignHCenter);
    nameBlock->addWidget(m_friendsLine);
    body->addLayout(nameBlock);
    m_chip = new CodeChip(s, m_model, this);
    body->addWidget(m_chip);
    body->addWidget(buildAdd());
    m_note = new PlainText(s.theme, QString(), Fonts::ui(11.5), &Palette::accent, true, this);
    m_note->setAlignment(Qt::AlignHCenter);
    body->addWidget(m_note);
    m_pill = new PillButton(s.theme, QString(), false, Chime::tap, s.sound, this);
    connect(m_pill, &QAbstractButton::clicked, &m_model, &OwnCardModel::useSuggestion);
    body->addWidget(m_pill, 0, Qt::AlignHCenter);
    body->addSpacing(4);
    m_list = new FriendList(s, m_model, std::move(picked), std::move(pick), this);
    body->addWidget(m_list, 1);
    column->addLayout(body, 1);

    connect(&m_model, &OwnCardModel::changed, this, &Profile::refresh);
    for (auto signal : {&FriendsState::meChanged, &FriendsState::friendsChanged, &FriendsState::quietChanged, &FriendsState::statusChanged})
        connect(&s.friends, signal, this, &Profile::refresh);
    connect(&s.inventory, &Inventory::changed, this, &Profile::refresh);
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == u"mascot" || key == u"friendsSee")
            refresh();
    });
    refresh();
}

QWidget* Profile::buildStage()
{
    auto* stage = new StageLight(s.theme, this);
    stage->setFixedHeight(96);
    m_stage = new FriendsScreenStage(s.theme, s.settings.mascot(), MascotViewModel::worn(s.inventory), 80, stage);
    auto* buttons = new QWidget(stage);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_quiet = new RoundButton(s.theme, QStringLiteral("moon"), RoundButton::Look::header, 28, QString(), s.sound, buttons);
    m_shared = new RoundButton(s.theme, QStringLiteral("eye"), RoundButton::Look::header, 28, QString(), s.sound, buttons);
    m_more = new MoreButton(
        s.theme,
        [this] {
            QList<ActionList::Item> items;
            items.append({s.texts.rendered(Phrase("Copy an invite")), std::nullopt, QStringLiteral("square.and.arrow.up"),
                          false, false, true, [this] { m_model.copyInvite(); }});
            items.append({s.texts.rendered(Phrase("Get a new code")), s.texts.rendered(Phrase("the old one stops working")),
                          QStringLiteral("arrow.triangle.2.circlepath"), false, false, !m_model.newCodeRunning(),
                          [this] { m_model.newCode(); }});
            items.append({s.texts.rendered(Phrase("Leave friends")),
                          s.texts.rendered(Phrase("friends and what you sent go; your points stay")),
                          QStringLiteral("rectangle.portrait.and.arrow.right"), true, false, true,
                          [this] { m_model.leave(); }});
            return items;
        },
        s.texts.rendered(Phrase("more")), s.texts.rendered(Phrase("Sure? Click again")), s.sound, buttons);
    row->addWidget(m_quiet);
    row->addWidget(m_shared);
    row->addWidget(m_more);
    buttons->adjustSize();
    connect(m_quiet, &QAbstractButton::clicked, this, &Profile::toggleQuiet);
    connect(m_shared, &QAbstractButton::clicked, this, &Profile::toggleShared);
    // The figure centred 8 points below the top, the buttons 10 points in from the top trailing corner.
    struct Placer final : QObject {
        QWidget* stage;
        QWidget* figure;
        QWidget* buttons;
        Placer(QWidget* stage, QWidget* figure, QWidget* buttons)
            : QObject(stage), stage(stage), figure(figure), buttons(buttons)
        {
            stage->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) {
                figure->move((stage->width() - figure->width()) / 2, 8);
                const bool rtl = stage->layoutDirection() == Qt::RightToLeft;
                buttons->move(rtl ? 10 : stage->width() - buttons->width() - 10, 10);
            }
            return false;
        }
    };
    new Placer(stage, m_stage, buttons);
    return stage;
}

QWidget* Profile::buildName()
{
    auto* holder = new QWidget(this);
    m_nameStack = new QStackedLayout(holder);
    auto* name = new NameButton(s, holder);
    m_nameButton = name;
    m_nameText = name->name;
    connect(name, &QAbstractButton::clicked, &m_model, &OwnCardModel::startRenaming);
    m_nameStack->addWidget(name);
    m_rename = new CapsuleField(s.theme, std::nullopt, s.texts.rendered(Phrase("your name")), Fonts::ui(16, QFont::Bold),
                                &Palette::accent, QMargins(10, 3, 10, 3), holder);
    m_rename->setRingOpacity(0.5);
    m_rename->edit()->setAlignment(Qt::AlignHCenter);
    auto* submit = new SymbolButton(s.theme, QStringLiteral("checkmark.circle.fill"), 17, Chime::tap, s.sound, m_rename);
    submit->setAccessibleName(s.texts.rendered(Phrase("Done")));
    m_renameSubmit = submit;
    m_rename->addTrailing(submit);
    m_rename->onEscape = [this] { m_model.stopRenaming(); };
    connect(m_rename->edit(), &QLineEdit::textEdited, &m_model, &OwnCardModel::setNewName);
    connect(m_rename->edit(), &QLineEdit::returnPressed, &m_model, &OwnCardModel::rename);
    connect(submit, &QAbstractButton::clicked, &m_model, &OwnCardModel::rename);
    m_nameStack->addWidget(m_rename);
    holder->setFixedHeight(30);
    return holder;
}

QWidget* Profile::buildAdd()
{
    m_add = new CapsuleField(s.theme, QStringLiteral("person.badge.plus"), s.texts.rendered(Phrase("add a friend's code")),
                             Fonts::ui(13, QFont::Medium), &Palette::border, QMargins(13, 5, 5, 5), this);
    auto* button = new SymbolButton(s.theme, QStringLiteral("arrow.right.circle.fill"), 20, Chime::tap, s.sound, m_add);
    button->setAccessibleName(s.texts.rendered(Phrase("add a friend's code")));
    m_addButton = button;
    m_add->addTrailing(button);
    connect(m_add->edit(), &QLineEdit::textEdited, &m_model, &OwnCardModel::setCode);
    connect(m_add->edit(), &QLineEdit::returnPressed, &m_model, &OwnCardModel::add);
    connect(button, &QAbstractButton::clicked, &m_model, &OwnCardModel::add);
    return m_add;
}

void Profile::togglePopover(const QString& which, RoundButton* anchor, const std::function<QWidget*()>& content)
{
    const bool wasOpen = m_popover && m_popover->isVisible() && m_popoverKind == which;
    if (m_popover)
        m_popover->close();  // deletes itself later; it counts as gone now
    m_popover = nullptr;
    if (wasOpen)
        return;
    m_popoverKind = which;
    m_popover = openPopover(s.theme, anchor, content());
    connect(m_popover, &QObject::destroyed, this, &Profile::refresh);
    refresh();
}

void Profile::toggleQuiet()
{
    togglePopover(QStringLiteral("quiet"), m_quiet, [this] { return new QuietHoursEditor(s); });
}

void Profile::toggleShared()
{
    togglePopover(QStringLiteral("shared"), m_shared, [this] { return new SharedStatsEditor(s); });
}

void Profile::refresh()
{
    const auto& me = s.friends.me();
    setVisible(me.has_value());
    if (!me)
        return;
    const MascotCharacter shown = s.settings.mascot();
    m_stage->setFigure(shown, MascotViewModel::worn(s.inventory));

    const int start = s.friends.quietStart(), end = s.friends.quietEnd();
    m_quiet->setIcon(start != end ? QStringLiteral("moon.fill") : QStringLiteral("moon"));
    m_quiet->setOn(start != end);
    m_quiet->setHelp(s.texts.rendered(owncard::quietHelp(start, end)));
    const int shared = int(sharedstat::chosen(s.defaults).size());
    m_shared->setIcon(shared > 0 ? QStringLiteral("eye.fill") : QStringLiteral("eye"));
    m_shared->setOn(shared > 0);
    m_shared->setHelp(s.texts.rendered(owncard::sharedHelp(shared)));

    m_nameText->setText(owncard::isolated(me->nickname));
    m_nameStack->setCurrentIndex(m_model.renaming() ? 1 : 0);
    if (m_model.renaming() && m_rename->edit()->text() != m_model.newName()) {
        m_rename->edit()->setText(m_model.newName());
        m_rename->edit()->setFocus();
    }
    m_rename->edit()->setReadOnly(m_model.renameRunning());
    m_renameSubmit->setEnabled(!m_model.renameRunning());
    m_friendsLine->setText(s.texts.rendered(owncard::friendsLine(shown, int(s.friends.friends().size()))));

    if (m_add->edit()->text() != m_model.code())
        m_add->edit()->setText(m_model.code());
    // The placeholder in the interface font, a code in the monospaced one.
    m_add->setTextFont(Fonts::ui(13, QFont::Medium, m_model.code().isEmpty() ? Fonts::Design::standard
                                                                             : Fonts::Design::monospaced));
    auto* add = static_cast<SymbolButton*>(m_addButton);
    add->setLook(m_model.adding() ? QStringLiteral("ellipsis.circle.fill") : QStringLiteral("arrow.right.circle.fill"),
                 !m_model.ready());
    add->setEnabled(m_model.ready() && !m_model.adding());

    m_note->setVisible(m_model.note().has_value());
    if (m_model.note()) {
        m_note->setText(*m_model.note());
        m_note->setColor(m_model.noteIsGood() ? ThemeColor(&Palette::accent) : ThemeColor(Theme::red));
    }
    m_pill->setVisible(m_model.showsSuggestion());
    if (m_model.showsSuggestion()) {
        m_pill->setText(s.texts.rendered(Phrase::of("Use ", *m_model.suggestion())));
        m_pill->updateGeometry();
    }
    m_pill->setEnabled(!m_model.renameRunning());
}

void Profile::paintEvent(QPaintEvent*)
{
    paintScreenCard(this, theme());
}
