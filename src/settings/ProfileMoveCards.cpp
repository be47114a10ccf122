#include "settings/ProfileMoveCards.h"

#include "settings/SettingsBlocks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsServices.h"
#include "text/InterfaceText.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/ModalPresenter.h"
#include "ui/PlainText.h"
#include "ui/SymbolIcon.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr qreal cardWidth = 440;

QLabel* paragraph(const ThemedWidget& owner, const QString& text, Color Palette::*colour, QWidget* parent)
{
    return new PlainText(owner.theme(), text, Fonts::ui(12.5), colour, true, parent);
}

QHBoxLayout* buttonRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    column->addLayout(row);
    return row;
}

QString say(const SettingsServices& s, const Phrase& phrase)
{
    return InterfaceText(s.defaults, s.translations, s.words).rendered(phrase);
}

// Back to the settings card, as it is now.
std::function<void()> backToSettings(ModalPresenter& modals, const SettingsServices& s)
{
    QPointer<ModalPresenter> presenter(&modals);
    const SettingsServices* shared = &s;
    return [presenter, shared] { SettingsPage::present(presenter, *shared); };
}

} // namespace

// ---- MessageCard

MessageCard::MessageCard(const SettingsServices& s, const QString& text, std::function<void()> close, QWidget* parent)
    : ThemedWidget(s.theme, parent)
{
    setObjectName(QStringLiteral("message"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    QLabel* words = paragraph(*this, text, &Palette::text, this);
    column->addWidget(words);
    // A change of light or dark while the card is up recolours its words.
    connect(&s.theme, &Theme::changed, words, [this, words] {
        QPalette palette = words->palette();
        palette.setColor(QPalette::WindowText, role(&Palette::text));
        words->setPalette(palette);
    });
    auto* ok = new PillButton(s.theme, say(s, Phrase("OK")), true, Chime::tap, s.sound, this);
    connect(ok, &QAbstractButton::clicked, this, std::move(close));
    buttonRow(column)->addWidget(ok);
}

void MessageCard::present(ModalPresenter& modals, const SettingsServices& s, const QString& title, const QString& text,
                          std::function<void()> then)
{
    QPointer<ModalPresenter> presenter(&modals);
    const SettingsServices* shared = &s;
    modals.setModal(ModalPresenter::Modal{title, cardWidth,
                                          [presenter, shared, text] {
                                              return new MessageCard(*shared, text, [presenter] {
                                                  if (presenter)
                                                      presenter->dismiss();
                                              });
                                          },
                                          false, std::move(then)});
}

// ---- ProfileCardView

namespace {

ThemeColor colorOf(ProfileCardLook::Tone tone)
{
    using Tone = ProfileCardLook::Tone;
    switch (tone) {
    case Tone::secondary: return &Palette::secondary;
    case Tone::accent: return &Palette::accent;
    case Tone::red: return FixedColors::red;
    case Tone::green: return FixedColors::green;
    case Tone::text: break;
    }
    return &Palette::text;
}

QLabel* lineOf(const ThemedWidget& owner, const ProfileCardLook::Line& line, QWidget* parent)
{
    return new PlainText(owner.theme(), line.text, Fonts::ui(line.size), colorOf(line.tone), true, parent);
}

} // namespace

ProfileCardView::ProfileCardView(const SettingsServices& services, std::function<ProfileCardLook::Look()> look,
                                 QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_look(std::move(look))
{
    const ProfileCardLook::Look first = m_look();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(first.rowGap));
    m_rows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(int(first.rowGap));
    column->addWidget(m_rows);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(int(first.buttonGap));
    m_buttonRow->addStretch(1);
    column->addLayout(m_buttonRow);
    // Light or dark while the card is up: its words take the new colours.
    connect(&s.theme, &Theme::changed, this, &ProfileCardView::refresh);
}

void ProfileCardView::addButton(const QString& id, std::function<void()> pressed)
{
    // The chime and prominence of the button as its card's look first has it, or as any look has it.
    const ProfileCardLook::Look look = m_look();
    ProfileCardLook::Button kind{id, {}, id != QLatin1StringView("cancel"),
                                 id == QLatin1StringView("cancel") ? Chime::tap : Chime::press, true, {}};
    for (const ProfileCardLook::Button& button : look.buttons)
        if (button.id == id)
            kind = button;
    auto* button = new PillButton(s.theme, kind.label, kind.prominent, kind.chime, s.sound, this);
    button->setObjectName(id);
    connect(button, &QAbstractButton::clicked, this, std::move(pressed));
    m_buttonRow->addWidget(button);
    m_buttons.insert(id, button);
}

void ProfileCardView::refresh()
{
    const ProfileCardLook::Look look = m_look();
    auto* rows = static_cast<QVBoxLayout*>(m_rows->layout());
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The symbol, top-aligned, with its texts beside it.
    auto* first = new QWidget(m_rows);
    auto* firstRow = new QHBoxLayout(first);
    firstRow->setContentsMargins(0, 0, 0, 0);
    if (look.symbol) {
        firstRow->setSpacing(int(look.symbol->gap));
        auto* icon = new SymbolIcon(s.theme, look.symbol->name, look.symbol->size, colorOf(look.symbol->tone), first);
        icon->setObjectName(QStringLiteral("symbol"));
        if (look.symbol->frame > 0) {
            auto* frame = new QWidget(first);
            frame->setFixedWidth(int(look.symbol->frame));
            auto* centred = new QHBoxLayout(frame);
            centred->setContentsMargins(0, 0, 0, 0);
            icon->setParent(frame);
            centred->addWidget(icon, 0, Qt::AlignHCenter | Qt::AlignTop);
            firstRow->addWidget(frame, 0, Qt::AlignTop);
        } else {
            firstRow->addWidget(icon, 0, Qt::AlignTop);
        }
    }
    auto* beside = new QVBoxLayout;
    beside->setSpacing(int(look.besideGap));
    for (const ProfileCardLook::Line& line : look.beside)
        beside->addWidget(lineOf(*this, line, first));
    firstRow->addLayout(beside, 1);
    rows->addWidget(first);
    for (const ProfileCardLook::Line& line : look.below)
        rows->addWidget(lineOf(*this, line, m_rows));

    for (auto it = m_buttons.begin(); it != m_buttons.end(); ++it)
        it.value()->setVisible(false);
    for (const ProfileCardLook::Button& wanted : look.buttons) {
        PillButton* button = m_buttons.value(wanted.id);
        if (!button)
            continue;
        button->setText(wanted.label);
        button->setLeadingSymbol(wanted.symbol);
        button->setEnabled(wanted.enabled);
        button->setFixedSize(button->sizeHint());
        button->setVisible(true);
    }
}

// ---- ExportCardView

ExportCardView::ExportCardView(ProfileMove::ExportCard& card, const SettingsServices& s, std::function<void()> cancel,
                               QWidget* parent)
    : ProfileCardView(
          s,
          [card = QPointer(&card), cancelText = say(s, Phrase("Cancel"))] {
              return card ? ProfileCardLook::exportCard(*card, cancelText) : ProfileCardLook::Look{};
          },
          parent),
      m_card(&card)
{
    setObjectName(QStringLiteral("exportCard"));
    addButton(QStringLiteral("cancel"), std::move(cancel));
    addButton(QStringLiteral("goOn"), [card = m_card] {
        if (card)
            card->check();
    });
    connect(&card, &ProfileMove::ExportCard::changed, this, &ExportCardView::refresh);
    refresh();
}

// ---- ImportCardView

ImportCardView::ImportCardView(ProfileMove::ImportCard& card, const SettingsServices& s, std::function<void()> close,
                               QWidget* parent)
    : ProfileCardView(
          s,
          [card = QPointer(&card), cancelText = say(s, Phrase("Cancel")), doneText = say(s, Phrase("Done"))] {
              return card ? ProfileCardLook::importCard(*card, cancelText, doneText) : ProfileCardLook::Look{};
          },
          parent),
      m_card(&card)
{
    setObjectName(QStringLiteral("importCard"));
    addButton(QStringLiteral("cancel"), close);
    addButton(QStringLiteral("bring"), [card = m_card] {
        if (card)
            card->bring();
    });
    addButton(QStringLiteral("done"), close);
    connect(&card, &ProfileMove::ImportCard::changed, this, &ImportCardView::refresh);
    refresh();
}

// ---- MoveMessageView

MoveMessageView::MoveMessageView(const SettingsServices& s, const QString& text, std::function<void()> close,
                                 QWidget* parent)
    : ProfileCardView(
          s, [look = ProfileCardLook::messageCard(text, say(s, Phrase("Done")))] { return look; }, parent)
{
    setObjectName(QStringLiteral("moveMessage"));
    addButton(QStringLiteral("done"), std::move(close));
    refresh();
}

// ---- FileDialogs

namespace {

void ask(QFileDialog::AcceptMode mode, const QString& suggested, const Phrase& message,
         const std::function<QString(const Phrase&)>& say, std::function<void(std::optional<QString>)> done)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), say(Phrase("Move your profile")),
                                   QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilter(say(Phrase("Vantel profile")) + QStringLiteral(" (*.profile)"));
    dialog->setDefaultSuffix(QStringLiteral("profile"));
    if (!suggested.isEmpty())
        dialog->selectFile(suggested);
    dialog->setLabelText(QFileDialog::Accept, say(Phrase("Done")));
    dialog->setLabelText(QFileDialog::Reject, say(Phrase("Cancel")));
    // A line across the dialog's foot on what the file is: the dialog's own widgets are needed
    // for it, as a desktop's dialog takes no message.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        auto* line = new QLabel(say(message), dialog);
        line->setObjectName(QStringLiteral("message"));
        line->setWordWrap(true);
        grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        done(result == QDialog::Accepted && !chosen.isEmpty() ? std::optional(chosen.first()) : std::nullopt);
    });
    dialog->open();
}

} // namespace

void FileDialogs::chooseSave(const QString& suggestedName, std::function<void(std::optional<QString>)> done)
{
    ask(QFileDialog::AcceptSave, suggestedName,
        Phrase("Keep this file to yourself: whoever has it can take your profile."), m_say, std::move(done));
}

void FileDialogs::chooseOpen(std::function<void(std::optional<QString>)> done)
{
    ask(QFileDialog::AcceptOpen, {}, Phrase("Pick the .profile file you saved on your other computer."), m_say,
        std::move(done));
}

// ---- The entries

namespace ProfileMoveCards {

ProfileMove::Services services(const SettingsServices& s)
{
    return {*s.account, *s.friends, *s.link, *s.dialogs, s.defaults, s.translations, s.words,
            [&model = s.model] { model.reveal(); }};
}

namespace {

std::function<void()> closer(ModalPresenter& modals);

// The move's message card, under the move's title; "Done" leads back to the settings card.
void tell(ModalPresenter& modals, const SettingsServices& s, const QString& text)
{
    const SettingsServices* shared = &s;
    modals.setModal(ModalPresenter::Modal{
        say(s, Phrase("Move your profile")), ProfileCardLook::messageWidth,
        [shared, text, close = closer(modals)] { return new MoveMessageView(*shared, text, close); }, false,
        backToSettings(modals, s)});
}

// What a flow ended with: a toast over the settings card, a message card, or nothing.
void outcome(ModalPresenter& modals, const SettingsServices& s, const ProfileMove::Outcome& ended)
{
    using Kind = ProfileMove::Outcome::Kind;
    if (ended.kind == Kind::saved) {
        SettingsPage::present(&modals, s);
        modals.show(ended.text);
    } else if (ended.kind == Kind::message) {
        tell(modals, s, ended.text);
    }
}

// Shows a card over its model, which lives while the card is the one shown; closing it leads back
// to the settings card.
void show(ModalPresenter& modals, const SettingsServices& s, QObject* model, const QString& title, qreal width,
          std::function<QWidget*()> body)
{
    QPointer<ModalPresenter> presenter(&modals);
    QObject::connect(&modals, &ModalPresenter::modalChanged, model, [presenter, model, title] {
        if (!presenter || !presenter->modal() || presenter->modal()->title != title)
            model->deleteLater();
    });
    modals.setModal(ModalPresenter::Modal{title, width, std::move(body), false, backToSettings(modals, s)});
}

std::function<void()> closer(ModalPresenter& modals)
{
    QPointer<ModalPresenter> presenter(&modals);
    return [presenter] {
        if (presenter)
            presenter->dismiss();
    };
}

} // namespace

void exportProfile(ModalPresenter& modals, const SettingsServices& s, bool fresh)
{
    if (!s.friends || !s.dialogs || !s.owner)
        return;
    QPointer<ModalPresenter> presenter(&modals);
    const SettingsServices* shared = &s;
    // The card's model lives while its card is shown.
    auto* card = new ProfileMove::ExportCard(fresh, *s.owner, services(s), &modals);
    QObject::connect(card, &ProfileMove::ExportCard::proceed, card, [presenter, shared, fresh] {
        ProfileMove::save(services(*shared), fresh, [presenter, shared](const ProfileMove::Outcome& ended) {
            if (presenter)
                outcome(*presenter, *shared, ended);
        });
    });
    show(modals, s, card, card->title(), ProfileCardLook::exportWidth,
         [shared, card, close = closer(modals)] { return new ExportCardView(*card, *shared, close); });
}

void importProfile(ModalPresenter& modals, const SettingsServices& s)
{
    if (!s.friends || !s.dialogs)
        return;
    QPointer<ModalPresenter> presenter(&modals);
    const SettingsServices* shared = &s;
    ProfileMove::open(services(s), [presenter, shared](const ProfileMove::Outcome& ended) {
        if (!presenter)
            return;
        if (ended.kind != ProfileMove::Outcome::Kind::confirm || !ended.file) {
            outcome(*presenter, *shared, ended);
            return;
        }
        auto* card = new ProfileMove::ImportCard(*ended.file, ended.key, services(*shared), presenter);
        show(*presenter, *shared, card, card->title(), ProfileCardLook::importWidth,
             [shared, card, close = closer(*presenter)] { return new ImportCardView(*card, *shared, close); });
    });
}

} // namespace ProfileMoveCards
