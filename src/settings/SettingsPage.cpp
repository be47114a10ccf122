#include "settings/SettingsPage.h"

#include "friends/FriendsState.h"
#include "games/HideAndSeek.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "settings/LanguageMenus.h"
#include "settings/PermissionWarning.h"
#include "settings/ProfileMoveCards.h"
#include "settings/SettingsBlocks.h"
#include "settings/SettingsCaptions.h"
#include "sound/TypingSounds.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "ui/Buttons.h"
#include "ui/ChipPicker.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MenuBarStyle.h"
#include "ui/MenuLook.h"
#include "ui/PlainText.h"
#include "ui/PlayOnPress.h"
#include "ui/ScrollBars.h"
#include "ui/ServerSetting.h"
#include "ui/Settings.h"
#include "ui/SymbolIcon.h"
#include "watchers/Updates.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QEasingCurve>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace platform::keys;

// Children side by side, centred, with the given spacing, at their own sizes.
QWidget* inRow(std::initializer_list<QWidget*> children, int spacing)
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    for (QWidget* child : children)
        box->addWidget(child, 0, Qt::AlignVCenter);
    row->setFixedSize(row->sizeHint());
    return row;
}

// One palette to choose: its background with its accent inside, ringed when chosen. The swatches
// are checked one at a time, so the chosen one is also what a screen reader announces.
class Swatch final : public QAbstractButton {
public:
    Swatch(const Theme& theme, const Palette& palette, bool chosen, PressSound::Player player)
        : m_theme(theme), m_palette(palette), m_sound(Chime::tap, std::move(player))
    {
        setCheckable(true);
        setChecked(chosen);
        setObjectName(palette.id);
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
        setToolTip(palette.name.toLower());
        kitButton(this, m_sound);  // named after its tooltip, the palette's name
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(0, 0, 22, 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.color(m_palette.background));
        painter.drawEllipse(circle);
        painter.setBrush(m_theme.color(m_palette.accent));
        painter.drawEllipse(circle.adjusted(5, 5, -5, -5));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_theme.color(isChecked() ? m_palette.accent : m_palette.border), 1.5));
        painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    bool hitButton(const QPoint& pos) const override
    {
        return QLineF(pos, QPointF(11, 11)).length() <= 11;
    }

private:
    const Theme& m_theme;
    const Palette& m_palette;
    PressSound m_sound;
};

// A menu's button: a leading symbol, the chosen item and the up-and-down chevrons.
class MenuButton final : public QPushButton {
public:
    MenuButton(const Theme& theme, const LanguageMenus::Menu& menu, qreal symbolSize, PressSound::Player player)
        : m_sound(Chime::tap, std::move(player))
    {
        KitStyle::dress(this, theme, KitStyle::Kind::menuPill);
        setCursor(Qt::PointingHandCursor);
        auto* box = new QHBoxLayout(this);
        box->setContentsMargins(12, 5, 10, 5);
        box->setSpacing(5);
        box->addWidget(new SymbolIcon(theme, menu.symbol, symbolSize, &Palette::secondary, this), 0, Qt::AlignVCenter);
        auto* label = new QLabel(menu.label, this);
        label->setTextFormat(Qt::PlainText);
        label->setFont(Fonts::ui(12.5, QFont::Medium));
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, theme.color(theme.palette().text));
        label->setPalette(colours);
        label->setForegroundRole(QPalette::WindowText);
        if (menu.labelLocale)
            label->setLocale(QLocale(menu.labelLocale->localeIdentifier()));
        box->addWidget(label, 0, Qt::AlignVCenter);
        box->addWidget(new SymbolIcon(theme, QStringLiteral("chevron.up.chevron.down"), 9, &Palette::tertiary, this), 0,
                       Qt::AlignVCenter);
        for (QWidget* child : findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(box->sizeHint());
        setAccessibleName(menu.label);  // the chosen item, which its label shows
        kitButton(this, m_sound);
    }

private:
    PressSound m_sound;
};

} // namespace

ModalPresenter::Modal SettingsPage::card(const SettingsServices& services, ModalPresenter* modals)
{
    const InterfaceText texts(services.defaults, services.translations, services.words);
    const SettingsServices* shared = &services;
    QPointer<ModalPresenter> presenter(modals);
    return {texts.rendered(title()), width, [shared, presenter] { return new SettingsPage(*shared, presenter); },
            true, {}};
}

void SettingsPage::present(ModalPresenter* modals, const SettingsServices& services)
{
    if (modals)
        modals->setModal(card(services, modals));
}

SettingsPage::SettingsPage(const SettingsServices& services, ModalPresenter* modals, QWidget* parent)
    : ThemedWidget(services.theme, parent),
      s(services),
      m_modals(modals),
      m_texts(services.defaults, services.translations, services.words)
{
    setObjectName(QStringLiteral("settings"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    // Its own height given room; held lower (a card in a low window), the page keeps to the card
    // and scrolls its rows itself, so that only one scroll bar stands beside them.
    m_scroller->setMinimumHeight(leastHeight);
    m_scroller->setMaximumHeight(height);
    m_scroller->viewport()->setAutoFillBackground(false);
    ScrollBars::follow(*m_scroller, s.theme);
    box->addWidget(m_scroller);

    // The page starts from the desktop's current answers.
    s.model.refresh();

    connect(&s.defaults, &platform::Defaults::changed, this, &SettingsPage::storedChanged);
    connect(&s.theme, &Theme::changed, this, [this] { rebuildLater(); });
    // The desktop's answers and tonight's dimming show in the permissions, the warning over them and
    // the bedtime caption.
    connect(&s.model, &SettingsPageModel::changed, this,
            [this] { rebuildLater(warningPart | permissionsPart | breaksPart); });
    // The page follows a new language in place (every part shows words); the card's title follows
    // it here.
    connect(&s.model, &SettingsPageModel::languageChanged, this, &SettingsPage::retitle);
    connect(&s.model, &SettingsPageModel::permissionHelp, this,
            [this](const QString& help) { showHelp(say(Phrase("Keyboard access")), help); });
    connect(&s.model, &SettingsPageModel::notificationSettingsUnavailable, this, [this] {
        showHelp(say(Phrase("Notifications")),
                 say(Phrase("Vantel's reminders are shown by the desktop's notification service, and none "
                            "is answering right now. Most desktops start one on their own; on a bare window "
                            "manager, start a notification daemon such as dunst or mako.")));
    });
    if (s.friends) {
        for (auto signal : {&FriendsState::nameTakenChanged, &FriendsState::meChanged, &FriendsState::movedAtChanged})
            connect(s.friends, signal, this, [this] { rebuildLater(youPart); });
    }
    if (s.updates)
        connect(s.updates, &Updates::availableChanged, this, [this] { rebuildLater(aboutPart); });
    if (s.game)
        connect(s.game, &HideAndSeek::changed, this, &SettingsPage::reveal);
    rebuild();
    reveal();
}

void SettingsPage::rebuildLater(unsigned parts)
{
    const bool waiting = m_due != 0;
    m_due |= parts;
    if (waiting || !m_due)
        return;
    QMetaObject::invokeMethod(
        this, [this] { renew(std::exchange(m_due, 0)); }, Qt::QueuedConnection);
}

unsigned SettingsPage::partsShowing(const QString& key)
{
    namespace k = platform::keys;
    // The warning counts the reminders as a reason for notifications, so they show in it too.
    static const QHash<QString, unsigned> shown{
        {k::language.name, everyPart},
        {k::mascotLanguage.name, languagesPart},
        {k::userName.name, youPart},
        {k::primaryHost.name, youPart},
        {k::tracksApps.name, warningPart | permissionsPart},
        {k::dimsScreen.name, warningPart | permissionsPart},
        {k::softensFlashes.name, warningPart | permissionsPart},
        {k::breakReminders.name, warningPart | permissionsPart | breaksPart},
        {k::eyeReminders.name, warningPart | permissionsPart | breaksPart},
        {k::bedtimeReminders.name, warningPart | permissionsPart | breaksPart},
        {k::pointsMessages.name, warningPart | permissionsPart | goalPart},
        {k::notificationsOff.name, breaksPart},
        {k::breakMinutes.name, breaksPart},
        {k::appearance.name, appearancePart},
        {k::palette.name, appearancePart},
        {k::menuBarStyle.name, appearancePart},
        {k::menuBarPress.name, appearancePart},
        {k::sounds.name, soundPart},
        {k::typingSounds.name, soundPart},
        {k::typingSoundsKind.name, soundPart},
        {k::typingSoundsVolume.name, soundPart},
        {k::clickSounds.name, soundPart},
    };
    return shown.value(key, 0);
}

void SettingsPage::storedChanged(const QString& key)
{
    // The name being typed builds nothing again but the warning under it, so the field keeps the
    // keyboard.
    if (key == userName.name && nameWarns() == m_nameWarned)
        return;
    // Nor does a host edited by hand, unless the line about it comes, goes or changes.
    if (key == primaryHost.name && hostWarning() == m_hostWarned)
        return;
    rebuildLater(partsShowing(key));
}

QString SettingsPage::hostWarning() const
{
    // Said only of a host that is written and is no server address: without one the social
    // screens say where to set it.
    const QString written = s.defaults.get(primaryHost);
    if (!serversetting::isWritten(s.defaults) || serversetting::isSet(s.defaults))
        return {};
    return m_texts.rendered(serversetting::notice(s.settingsFile, m_texts.direction(), written));
}

bool SettingsPage::nameWarns() const
{
    const auto& taken = s.friends ? s.friends->nameTaken() : std::nullopt;
    return SettingsCaptions::showsNameTaken(taken ? std::optional(taken->name) : std::nullopt, s.settings.userName());
}

QString SettingsPage::say(const QList<Phrase>& sentences) const
{
    QString text;
    for (const Phrase& sentence : sentences)
        text += m_texts.rendered(sentence);
    return text;
}

void SettingsPage::rebuild()
{
    m_due = 0;
    if (!m_content) {
        m_content = new QWidget;
        m_content->setObjectName(QStringLiteral("settingsContent"));
        m_stack = new QVBoxLayout(m_content);
        m_stack->setContentsMargins(0, 0, 8, 0);
        m_stack->setSpacing(24);
        for (int i = 0; i < partCount; ++i) {
            m_parts[i] = build(1u << i);
            m_stack->addWidget(m_parts[i]);
        }
        m_stack->addStretch(1);
        m_content->setLayoutDirection(m_texts.direction());
        m_scroller->setWidget(m_content);
        m_content->setAutoFillBackground(false);  // the card's colour shows through, light or dark
        m_parts[0]->setVisible(m_parts[0]->objectName() == QStringLiteral("permissionWarning"));
        m_content->adjustSize();
        return;
    }
    renew(everyPart);
}

QWidget* SettingsPage::build(unsigned part)
{
    switch (part) {
    case warningPart: {
        const MissingPermissions missing = MissingPermissions::of(s.defaults, s.model.facts());
        if (missing.count() == 0)
            return new QWidget;  // kept hidden: no room taken, no spacing
        QStringList sentences;
        for (const Phrase& sentence : missing.detail())
            sentences << say(sentence);
        return new PermissionWarning(s.theme, say(missing.title()), sentences.join(u' '));
    }
    case permissionsPart: {
        const MissingPermissions::Facts facts = s.model.facts();
        return permissions(MissingPermissions::of(s.defaults, facts), facts);
    }
    case youPart: return you();
    case languagesPart: return languages();
    case appearancePart: return appearance();
    case goalPart: return goal();
    case soundPart: return sound();
    case breaksPart: return breaks();
    default: return about();
    }
}

namespace {

// The controls of a part the keyboard can reach, in the order the part made them: a part built
// again from the same state makes the same controls in the same order.
QList<QWidget*> reachable(const QWidget& part)
{
    QList<QWidget*> out;
    for (QWidget* child : part.findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus)
            out << child;
    return out;
}

} // namespace

void SettingsPage::renew(unsigned parts)
{
    if (!m_content || !parts)
        return;
    QScrollBar* bar = m_scroller->verticalScrollBar();
    // The window's own focus, which a menu open over it gives back as it closes.
    QWidget* focus = window()->focusWidget();
    if (focus && !m_content->isAncestorOf(focus))
        focus = nullptr;
    // The part the keyboard is in, else the one at the top of the view, stays where it is on
    // screen, whatever grows or shrinks above it (the warning coming or going): the row under the
    // pointer stays the row under it.
    int anchor = 1;
    while (anchor + 1 < partCount && m_parts[anchor]->geometry().bottom() < bar->value())
        ++anchor;
    for (int i = 1; i < partCount && focus; ++i)
        if (m_parts[i]->isAncestorOf(focus))
            anchor = i;
    const int offset = m_parts[anchor]->y() - bar->value();
    m_content->setLayoutDirection(m_texts.direction());

    std::vector<std::unique_ptr<QWidget>> gone;
    for (int i = 0; i < partCount; ++i) {
        if (!(parts & (1u << i)))
            continue;
        QWidget* old = m_parts[i];
        QWidget* made = build(1u << i);
        delete m_stack->replaceWidget(old, made);  // the old part's layout item is ours to free
        made->setVisible(i != 0 || made->objectName() == QStringLiteral("permissionWarning"));
        // The control the keyboard was on comes back on its twin in the new part, before the old
        // part goes: a focused control deleted hands the focus to the next one of the window.
        if (focus && old->isAncestorOf(focus)) {
            const qsizetype at = reachable(*old).indexOf(focus);
            const QList<QWidget*> twins = reachable(*made);
            auto* typing = qobject_cast<QLineEdit*>(focus);
            const int cursor = typing ? typing->cursorPosition() : -1;
            if (at >= 0 && at < twins.size()) {
                twins[at]->setFocus(Qt::OtherFocusReason);
                if (auto* field = qobject_cast<QLineEdit*>(twins[at]); field && cursor >= 0)
                    field->setCursorPosition(cursor);
            }
        }
        old->hide();
        m_parts[i] = made;
        gone.emplace_back(old);
    }
    gone.clear();

    m_stack->setContentsMargins(0, 0, 8, 0);
    m_stack->activate();
    m_content->adjustSize();
    // Held up, when the view cannot scroll far enough to keep that part in place, by room kept
    // above the page.
    const int wanted = m_parts[anchor]->y() - offset;
    if (wanted < 0) {
        m_stack->setContentsMargins(0, -wanted, 8, 0);
        m_stack->activate();
        m_content->adjustSize();
    }
    bar->setValue(std::max(wanted, 0));
}

void SettingsPage::retitle()
{
    if (m_modals && m_modals->modal())
        m_modals->retitle(say(title()));
}

void SettingsPage::reveal()
{
    const auto spot = s.game ? s.game->revealing() : std::nullopt;
    const auto nook = spot ? spot->nook : std::nullopt;
    // Only a newly revealed nook of this page moves it; the game's other changes leave it be.
    if (std::exchange(m_revealed, nook) == nook)
        return;
    if (nook != HideAndSeek::Nook::settingsSound && nook != HideAndSeek::Nook::settingsAbout)
        return;
    const QString name = nook == HideAndSeek::Nook::settingsSound ? QStringLiteral("settingsSound")
                                                                 : QStringLiteral("settingsAbout");
    // On the next turn, once the page has laid out what it shows now.
    QMetaObject::invokeMethod(
        this,
        [this, name] {
            QWidget* section = m_content ? m_content->findChild<QWidget*>(name) : nullptr;
            if (!section)
                return;
            // The mark lies 80 above the section, so that its heading is not hard against the top.
            QScrollBar* bar = m_scroller->verticalScrollBar();
            auto* scroll = new QPropertyAnimation(bar, "value", this);
            scroll->setDuration(400);
            scroll->setEasingCurve(QEasingCurve::InOutQuad);
            scroll->setEndValue(std::clamp(section->y() - 80, bar->minimum(), bar->maximum()));
            scroll->start(QAbstractAnimation::DeleteWhenStopped);
        },
        Qt::QueuedConnection);
}

void SettingsPage::showHelp(const QString& title, const QString& text)
{
    if (!m_modals)
        return;
    const SettingsServices* shared = &s;
    QPointer<ModalPresenter> modals = m_modals;
    MessageCard::present(*m_modals, s, title, text,
                         [shared, modals] { present(modals, *shared); });
}

// ---- Sections

namespace {

SettingsToggle* toggle(const Theme& theme, SettingsLabel* label, bool on, PressSound::Player sound,
                       std::function<void(bool)> set)
{
    auto* button = new SettingsToggle(theme, label, on, std::move(sound));
    // Toggled rather than clicked: a screen reader's toggle action flips the switch without a click.
    QObject::connect(button, &QAbstractButton::toggled, button, [set = std::move(set)](bool checked) { set(checked); });
    return button;
}

} // namespace

QWidget* SettingsPage::permissions(const MissingPermissions& missing, const MissingPermissions::Facts& facts)
{
    using Authorization = platform::Notifications::Authorization;
    auto* section = new SettingsSection(s.theme, say(Phrase("Permissions")), m_texts.language());
    const bool remindersOn = MissingPermissions::remindersOn(s.defaults);

    // A grant the desktop gives: "Allowed", else the button that leads to it.
    auto grant = [this, section](const QString& title, const QString& caption, bool allowed, bool needed,
                                 const QString& action, std::function<void()> perform) {
        auto* label = new SettingsLabel(s.theme, title, caption, needed && !allowed);
        QWidget* control = nullptr;
        if (allowed) {
            auto* icon = new SymbolIcon(s.theme, QStringLiteral("checkmark"), 12.5, &Palette::accent);
            auto* text =
                new PlainText(s.theme, say(Phrase("Allowed")), Fonts::ui(12.5, QFont::Medium), &Palette::accent, true);
            text->setWordWrap(false);
            control = inRow({icon, text}, 4);
            control->setObjectName(QStringLiteral("allowed"));
        } else {
            auto* button = new PillButton(s.theme, action, needed, needed ? Chime::press : Chime::tap, s.sound);
            connect(button, &QAbstractButton::clicked, this, std::move(perform));
            control = button;
        }
        section->add(new SettingsRow(label, control));
    };

    grant(say(Phrase("Keyboard access")), say(SettingsCaptions::keyboard(facts.hasPermission)), facts.hasPermission,
          true, say(Phrase("Allow input access…")), [this] { s.model.askKeyboard(); });

    const bool notificationsAllowed = facts.notifications == Authorization::authorized;
    grant(say(Phrase("Notifications")), say(SettingsCaptions::notifications(facts.notifications, remindersOn)),
          notificationsAllowed, remindersOn,
          facts.notifications == Authorization::notDetermined ? say(Phrase("Allow")) : say(Phrase("Show how")),
          [this] { s.model.allowNotifications(); });

    // Launch at login: the autostart entry, which the desktop never holds back for approval.
    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Launch at login")),
                                          say(Phrase("Starts counting as soon as you log in, so no day goes uncounted.")),
                                          !facts.launchesAtLogin),
                        facts.launchesAtLogin, s.sound, [this](bool on) {
                            s.model.setLaunchesAtLogin(on);
                            rebuildLater(warningPart | permissionsPart);  // the switch shows what the desktop now has
                        }));

    const bool tracks = s.defaults.get(tracksApps);
    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Per-app stats")),
                                          say(Phrase("Which app you typed in: presses and time for the app in front. "
                                                     "Never window titles or what you type, and it stays on this computer.")),
                                          !tracks),
                        tracks, s.sound, [this](bool on) { s.model.choose(tracksApps, on); }));

    const bool dims = s.defaults.get(dimsScreen);
    const std::optional<std::pair<int, int>> tonight = s.model.dimmedTonight();
    auto* dimming = toggle(s.theme,
                           new SettingsLabel(s.theme, say(Phrase("Dim the screen in the evening")),
                                             say(SettingsCaptions::dimming(facts.brightnessKnown, dims, tonight,
                                                                           Fmt(s.defaults, s.translations, s.words).percent(40))),
                                             missing.dimming),
                           SettingsCaptions::dimmingShownOn(facts.brightnessKnown, dims), s.sound,
                           [this](bool on) { s.model.choose(dimsScreen, on); });
    dimming->setObjectName(QStringLiteral("dimming"));
    dimming->setEnabled(facts.brightnessKnown);
    section->add(dimming);

    const bool softens = s.defaults.get(softensFlashes);
    auto* flashes = toggle(s.theme,
                           new SettingsLabel(s.theme, say(Phrase("Soften sudden bright screens")),
                                             say(SettingsCaptions::flash(facts.brightnessKnown, softens)), false),
                           softens, s.sound, [this](bool on) { s.model.choose(softensFlashes, on); });
    flashes->setEnabled(facts.brightnessKnown || softens);
    section->add(flashes);

    if (softens)
        grant(say(Phrase("Screen access")), say(SettingsCaptions::screenAccess(facts.screenRecordingAllowed)),
              facts.screenRecordingAllowed, true, say(Phrase("Show how")), [this] {
                  showHelp(say(Phrase("Screen access")), say(Phrase("Softening bright screens needs a look at the screen, which only an X11 session "
                                      "gives. Log out, pick the X11 (Xorg) session at the login screen, and log in again.")));
              });
    return section;
}

QWidget* SettingsPage::warningLine(const QString& name, const QString& text) const
{
    auto* warning = new QWidget;
    warning->setObjectName(name);
    auto* box = new QHBoxLayout(warning);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    box->addWidget(new SymbolIcon(s.theme, QStringLiteral("exclamationmark.circle"), 11.5, FixedColors::red), 0,
                   Qt::AlignVCenter);
    box->addWidget(new PlainText(s.theme, text, Fonts::ui(11.5), FixedColors::red, true), 1);
    return warning;
}

QWidget* SettingsPage::you()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("You")), m_texts.language());

    auto* name = new QLineEdit;
    name->setObjectName(QStringLiteral("name"));
    name->setText(s.defaults.get(userName));
    name->setPlaceholderText(s.settings.defaultUserName());
    name->setFont(Fonts::ui(13));
    name->setFixedWidth(180);
    name->setTextMargins(10 - 2, 6 - 2, 10 - 2, 6 - 2);
    name->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; }")
                            .arg(role(&Palette::background).name(QColor::HexArgb), role(&Palette::text).name(QColor::HexArgb),
                                 role(&Palette::border).name(QColor::HexArgb)));
    // Every edit is stored at once; the friends client hears of it and sends it once typing rests.
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) { s.model.choose(userName, text); });
    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase("Name")),
                          say(Phrase("Shown on your share card and to your friends. Taken from your account until you change it.")),
                          false),
        name));

    m_nameWarned = nameWarns();
    if (m_nameWarned) {
        const auto& taken = s.friends->nameTaken();
        const auto& me = s.friends->me();
        QWidget* warning = warningLine(QStringLiteral("nameTaken"),
                                       say(SettingsCaptions::nameTaken(me ? std::optional(me->nickname) : std::nullopt)));
        auto* box = static_cast<QHBoxLayout*>(warning->layout());
        auto* use = new PillButton(s.theme, say(Phrase::of("Use ", taken->suggestion)), false, Chime::tap, s.sound);
        const QString suggestion = taken->suggestion;
        connect(use, &QAbstractButton::clicked, this, [this, suggestion] { s.model.choose(userName, suggestion); });
        box->addWidget(use, 0, Qt::AlignVCenter);
        section->add(warning);
    }

    m_hostWarned = hostWarning();
    if (!m_hostWarned.isEmpty())
        section->add(warningLine(QStringLiteral("badHost"), m_hostWarned));

    if (s.friends && s.owner && s.dialogs) {
        const auto movedAt = s.friends->movedAt();
        const QString movedDay = movedAt ? Fmt(s.defaults, s.translations, s.words).shortDay(*movedAt) : QString();
        auto* exportButton = new PillButton(s.theme, say(Phrase("Export")), false, Chime::tap, s.sound);
        exportButton->setObjectName(QStringLiteral("export"));
        auto* importButton = new PillButton(s.theme, say(Phrase("Import")), false, Chime::tap, s.sound);
        importButton->setObjectName(QStringLiteral("import"));
        connect(exportButton, &QAbstractButton::clicked, this, [this] {
            if (m_modals)
                ProfileMoveCards::exportProfile(*m_modals, s, false);
        });
        connect(importButton, &QAbstractButton::clicked, this, [this] {
            if (m_modals)
                ProfileMoveCards::importProfile(*m_modals, s);
        });
        section->add(new SettingsRow(
            new SettingsLabel(s.theme, say(Phrase("Move your profile")),
                              say(SettingsCaptions::move(movedAt, s.clock.now(), movedDay)), false),
            inRow({exportButton, importButton}, 8)));

        const auto& me = s.friends->me();
        if (me && me->wordsAt) {
            auto* fresh = new QPushButton(say(Phrase("Make old files stop working")));
            fresh->setObjectName(QStringLiteral("freshKey"));
            fresh->setFlat(true);
            fresh->setCursor(Qt::PointingHandCursor);
            fresh->setFont(Fonts::ui(11.5, QFont::Medium));
            fresh->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; padding: 0; }")
                                     .arg(role(&Palette::secondary).name(QColor::HexArgb)));
            connect(fresh, &QAbstractButton::pressed, this, [this] { s.sound(Chime::tap); });
            connect(fresh, &QAbstractButton::clicked, this, [this] {
                if (m_modals)
                    ProfileMoveCards::exportProfile(*m_modals, s, true);
            });
            auto* row = new QWidget;
            auto* box = new QHBoxLayout(row);
            box->setContentsMargins(0, -6, 0, 0);
            box->addStretch(1);
            box->addWidget(fresh);
            section->add(row);
        }
    }
    return section;
}

QWidget* SettingsPage::languages()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("Language")), m_texts.language());
    const Language interface = m_texts.language();
    const LanguageMenus::Say sayIn = [this](const Phrase& phrase, Language language) {
        return s.translations.say(phrase, language, s.words);
    };

    auto menuOf = [this](const LanguageMenus::Menu& menu, qreal symbolSize, const platform::DefaultsKey<QString>& key) {
        auto* button = new MenuButton(s.theme, menu, symbolSize, s.sound);
        connect(button, &QAbstractButton::clicked, this, [this, button, menu, key] {
            // Not the button's child: a new language presents the card anew, page and button with it.
            QMenu popup;
            popup.setLayoutDirection(m_texts.direction());
            MenuLook::dress(popup, s.theme);
            for (const LanguageMenus::Item& item : menu.items) {
                if (item.separator) {
                    popup.addSeparator();
                    continue;
                }
                QAction* action = popup.addAction(item.text);
                action->setCheckable(item.stores.has_value());
                action->setChecked(item.checked);
                action->setEnabled(item.stores.has_value());
                if (item.stores)
                    connect(action, &QAction::triggered, this, [this, key, code = *item.stores] { s.model.choose(key, code); });
            }
            popup.exec(button->mapToGlobal(QPoint(0, button->height())));
        });
        return button;
    };

    auto* interfaceMenu = menuOf(LanguageMenus::interfaceMenu(interface), 11.5, language);
    interfaceMenu->setObjectName(QStringLiteral("interfaceLanguage"));
    section->add(new SettingsRow(new SettingsLabel(s.theme, say(Phrase("Interface")),
                                                   say(Phrase("Menus, labels, Settings: everything but what the mascot says.")),
                                                   false),
                                 interfaceMenu));
    auto* mascot = menuOf(LanguageMenus::mascotMenu(s.defaults.get(mascotLanguage), interface,
                                                    Language::mascot(s.defaults), sayIn),
                          11, mascotLanguage);
    mascot->setObjectName(QStringLiteral("mascotLanguage"));
    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase("The mascot speaks")), say(LanguageMenus::mascotCaption(interface)), false),
        mascot));
    return section;
}

QWidget* SettingsPage::appearance()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("Appearance")), m_texts.language());

    auto chips = [this](QList<ChipPicker::Option> options, const QVariant& selection, auto write) {
        auto* picker = new ChipPicker(s.theme, std::move(options), selection, {}, std::nullopt, false, s.sound);
        connect(picker, &ChipPicker::selected, this, write);
        return picker;
    };

    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase("Mode")), std::nullopt, false),
        chips({{say(Phrase("system")), QStringLiteral("system")},
               {say(Phrase("light")), QStringLiteral("light")},
               {say(Phrase("dark")), QStringLiteral("dark")}},
              Appearance::rawValue(s.settings.appearance()),
              [this](const QVariant& value) { s.model.choose(platform::keys::appearance, value.toString()); })));

    // Ringed: the palette chosen. A stored name of no palette rings none, though the page is drawn
    // in the default palette then.
    const Palette* chosen = Palette::chosen(s.defaults.find(platform::keys::palette));
    auto* swatches = new QWidget;
    auto* group = new QButtonGroup(swatches);
    group->setExclusive(true);
    swatches->setObjectName(QStringLiteral("swatches"));
    auto* swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(8);
    for (const Palette& option : Palette::all()) {
        auto* swatch = new Swatch(s.theme, option, &option == chosen, s.sound);
        group->addButton(swatch);
        const QString id = option.id;
        connect(swatch, &QAbstractButton::clicked, this, [this, id] {
            // A name being typed keeps the keyboard; otherwise no control keeps it.
            const bool typing = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
            s.model.choose(platform::keys::palette, id);
            if (!typing)
                QMetaObject::invokeMethod(
                    this, [] { if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus(); },
                    Qt::QueuedConnection);
        });
        swatchRow->addWidget(swatch);
    }
    swatches->setFixedSize(swatches->sizeHint());
    section->add(new SettingsRow(new SettingsLabel(s.theme, say(Phrase("Theme")), std::nullopt, false), swatches));

    const qint64 sample = SettingsCaptions::traySample(s.model.todayPresses());
    const Fmt fmt(s.defaults, s.translations, s.words);
    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase("Tray item")), say(Phrase("A narrower item leaves more room in the panel.")),
                          false),
        chips({{fmt.integer(sample), QStringLiteral("full")},
               {fmt.compact(sample), QStringLiteral("compact")},
               {fmt.whole(sample), QStringLiteral("whole")},
               {say(Phrase("icon")), QStringLiteral("icon")}},
              MenuBarStyles::rawValue(s.settings.menuBarStyle()),
              [this](const QVariant& value) { s.model.choose(menuBarStyle, value.toString()); })));

    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Pressed as you type")),
                                          say(Phrase("With every key, the finger in Vantel's tray mark presses its key "
                                                     "down and bounces back up. Still with animations turned down.")),
                                          false),
                        s.defaults.get(menuBarPress), s.sound, [this](bool on) { s.model.choose(menuBarPress, on); }));
    return section;
}

QWidget* SettingsPage::goal()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("Goal & points")), m_texts.language());
    const Fmt fmt(s.defaults, s.translations, s.words);
    auto* figure = new PlainText(s.theme, fmt.compact(10000), Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced),
                                 &Palette::accent, true);
    figure->setWordWrap(false);
    figure->setObjectName(QStringLiteral("goal"));
    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase("Daily goal")), say(SettingsCaptions::goal(fmt.integer(10000))), false),
        figure));
    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Points note")),
                                          say(Phrase("When a new day starts, a note with the points the day before "
                                                     "earned. Spend them on the wheel in Your Vantel.")),
                                          false),
                        s.defaults.get(pointsMessages), s.sound, [this](bool on) { s.model.choose(pointsMessages, on); }));
    return section;
}

QWidget* SettingsPage::sound()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("Sound")), m_texts.language());
    section->setObjectName(QStringLiteral("settingsSound"));  // a hiding place of the game
    if (s.game)
        s.game->frames().tag(HidingNook::settingsSound, section);
    const bool soundsOn = s.defaults.get(sounds);
    const bool typingOn = s.defaults.get(typingSounds);
    const Fmt fmt(s.defaults, s.translations, s.words);

    section->add(toggle(
        s.theme,
        new SettingsLabel(s.theme, say(Phrase("Sounds")),
                          say(Phrase("Small, soft sounds as you watch things happen: a speech bubble popping up, in its "
                                     "mascot's own voice, every button and switch as you press it, the wheel ticking round "
                                     "and what it lands on, a dart hitting the board, a friend's visitor dropping by, a "
                                     "hello on its way, the morning's points. Never with Vantel in the background, the "
                                     "mascot shushed, on a call or in your quiet hours. Off, Vantel makes no sound at all, "
                                     "the chime included.")),
                          false),
        soundsOn, s.sound, [this](bool on) { s.model.choose(sounds, on); }));

    auto* chime = toggle(s.theme,
                         new SettingsLabel(s.theme, say(Phrase::of("Chime every ", fmt.compact(10000))),
                                           say(Phrase("A soft sound each time today's count passes another ten thousand.")),
                                           false),
                         s.model.chimesAtMilestones(), s.sound, [this](bool on) {
                             s.model.setChimesAtMilestones(on);
                             rebuildLater(soundPart);
                         });
    chime->setObjectName(QStringLiteral("chime"));
    dim(chime, !soundsOn);
    section->add(chime);

    auto* typing = toggle(s.theme,
                          new SettingsLabel(s.theme, say(Phrase("Typing sounds")),
                                            say(Phrase("A soft mechanical key's sound as you type, anywhere: each key its "
                                                       "own. Quiet on a call and while Vantel's shushed.")),
                                            false),
                          typingOn, s.sound, [this](bool on) { s.model.choose(typingSounds, on); });
    typing->setObjectName(QStringLiteral("typing"));
    dim(typing, !soundsOn);
    section->add(typing);

    const bool styleOn = soundsOn && typingOn;
    const TypingSounds::Kind kind = TypingSounds::kindFrom(s.defaults.get(typingSoundsKind));
    QList<ChipPicker::Option> styles;
    QStringList details;
    const std::array<Phrase, TypingSounds::kindCount> names{Phrase("Classic"), Phrase("Thock"), Phrase("Creamy"),
                                                            Phrase("Clicky"), Phrase("Typewriter")};
    for (int i = 0; i < TypingSounds::kindCount; ++i) {
        const auto each = TypingSounds::Kind(i);
        styles << ChipPicker::Option{say(names[i]), TypingSounds::rawValue(each)};
        details << say(Phrase::literal(TypingSounds::detail(each)));
    }
    auto* picker = new ChipPicker(s.theme, styles, TypingSounds::rawValue(kind), {}, std::nullopt, false, s.sound);
    connect(picker, &ChipPicker::selected, this,
            [this](const QVariant& value) { s.model.choose(typingSoundsKind, value.toString()); });
    auto* hear = new PillButton(s.theme, PillButton::Symbol{QStringLiteral("play.fill")}, Chime::tap, s.sound);
    hear->setObjectName(QStringLiteral("hear"));
    hear->setToolTip(say(Phrase("hear it")));
    connect(hear, &QAbstractButton::clicked, this, [this] { s.model.demoTyping(); });
    auto* style = new SettingsRow(new SettingsLabel(s.theme, say(Phrase("Sound")),
                                                    say(Phrase::literal(TypingSounds::detail(kind))), false, details),
                                  inRow({picker, hear}, 8));
    style->setObjectName(QStringLiteral("style"));
    dim(style, !styleOn);
    section->add(style);

    auto* levels = new ChipPicker(s.theme,
                                  {{say(Phrase("Soft")), 0.3}, {say(Phrase("Medium")), 0.55}, {say(Phrase("Loud")), 0.85}},
                                  s.defaults.get(typingSoundsVolume), {}, std::nullopt, false, s.sound);
    connect(levels, &ChipPicker::selected, this,
            [this](const QVariant& value) { s.model.choose(typingSoundsVolume, value.toDouble()); });
    auto* level = new SettingsRow(new SettingsLabel(s.theme, say(Phrase("How loud")), std::nullopt, false), levels);
    level->setObjectName(QStringLiteral("level"));
    dim(level, !styleOn);
    section->add(level);

    auto* clicks = toggle(s.theme,
                          new SettingsLabel(s.theme, say(Phrase("Mouse clicks too")),
                                            say(Phrase("A soft tick with each click, anywhere. Off unless you want it.")),
                                            false),
                          s.defaults.get(clickSounds), s.sound, [this](bool on) { s.model.choose(clickSounds, on); });
    clicks->setObjectName(QStringLiteral("clicks"));
    dim(clicks, !styleOn);
    section->add(clicks);
    return section;
}

QWidget* SettingsPage::breaks()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("Breaks")), m_texts.language());
    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Notifications")),
                                          say(Phrase("Vantel's banners: the reminders below and the morning's points. "
                                                     "Off, none of them comes. The speaker button's menu has the same switch.")),
                                          false),
                        !s.defaults.get(notificationsOff), s.sound,
                        [this](bool on) { s.model.choose(notificationsOff, !on); }));
    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Break reminders")),
                                          say(Phrase("A nudge when tiredness reaches 100%. After that only if it climbs "
                                                     "another 50%, at least half an hour apart, four a day at most. Also, "
                                                     "once a day at most, a word after a long loud stretch on headphones. "
                                                     "No notification ever comes within half an hour of another, or "
                                                     "during a call.")),
                                          false),
                        s.defaults.get(breakReminders), s.sound, [this](bool on) { s.model.choose(breakReminders, on); }));

    QList<ChipPicker::Option> lengths;
    for (const int minutes : {25, 50, 60, 90})
        lengths << ChipPicker::Option{say(Phrase::of(minutes, "m")), minutes};
    auto* picker = new ChipPicker(s.theme, lengths, s.defaults.get(breakMinutes), {}, std::nullopt, false, s.sound);
    connect(picker, &ChipPicker::selected, this, [this](const QVariant& value) { s.model.choose(breakMinutes, value.toInt()); });
    auto* after = new SettingsRow(new SettingsLabel(s.theme, say(Phrase("Remind after")), std::nullopt, false), picker);
    after->setObjectName(QStringLiteral("remindAfter"));
    dim(after, !s.defaults.get(breakReminders));
    section->add(after);

    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Eye breaks (20-20-20)")),
                                          say(Phrase("Now and then, a reminder to look about 6 m away for 20 seconds.")),
                                          false),
                        s.defaults.get(eyeReminders), s.sound, [this](bool on) { s.model.choose(eyeReminders, on); }));
    section->add(toggle(s.theme,
                        new SettingsLabel(s.theme, say(Phrase("Bedtime nudges")),
                                          say(SettingsCaptions::bedtime(s.model.sleepWindow())), false),
                        s.defaults.get(bedtimeReminders), s.sound,
                        [this](bool on) { s.model.choose(bedtimeReminders, on); }));
    section->add(new PlainText(s.theme, say(Phrase("There's no fixed rule for how often to stop: screen-work guidance asks for short, "
                                                   "frequent breaks, commonly 5\u201310 minutes after 50\u201360 minutes.")),
                               Fonts::ui(11.5), &Palette::tertiary, true));
    return section;
}

QWidget* SettingsPage::about()
{
    auto* section = new SettingsSection(s.theme, say(Phrase("About")), m_texts.language());
    section->setObjectName(QStringLiteral("settingsAbout"));  // a hiding place of the game
    if (s.game)
        s.game->frames().tag(HidingNook::settingsAbout, section);
    const QString current = s.updates ? s.updates->current() : Updates::running();
    const bool checks = s.updates && s.updates->isStarted();
    QWidget* control = nullptr;
    if (checks) {
        const auto& available = s.updates->available();
        auto* button = available
                           ? new PillButton(s.theme, say(Phrase::of("Update to ", *available)), true, Chime::press, s.sound)
                           : new PillButton(s.theme, say(Phrase("Check now")), false, Chime::tap, s.sound);
        button->setObjectName(QStringLiteral("update"));
        connect(button, &QAbstractButton::clicked, s.updates, &Updates::check);
        control = button;
    } else {
        control = new QWidget;
        control->setFixedSize(0, 0);
    }
    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase::of("Vantel ", current)),
                          checks ? say(Phrase("Looks for a new version once a day; one that's out waits over the gear "
                                              "till it's in."))
                                 : say(Phrase("This copy doesn't look for new versions; they come with the package it "
                                              "was installed from.")),
                          false),
        control));

    const QUrl changelog = s.updates ? s.updates->changelog() : QUrl();
    QWidget* open = nullptr;
    if (changelog.isValid()) {
        auto* button = new PillButton(s.theme, say(Phrase("Open")), false, Chime::tap, s.sound);
        button->setObjectName(QStringLiteral("changelog"));
        connect(button, &QAbstractButton::clicked, this, [changelog] { QDesktopServices::openUrl(changelog); });
        open = button;
    } else {
        open = new QWidget;
        open->setFixedSize(0, 0);
    }
    section->add(new SettingsRow(
        new SettingsLabel(s.theme, say(Phrase("What's new")),
                          say(Phrase("Every version and what it brought, on Vantel's website.")), false),
        open));
    return section;
}
