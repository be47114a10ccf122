#include "settings/ProfileMoveCards.h"

#include "settings/SettingsBlocks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsServices.h"
#include "text/InterfaceText.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/ModalPresenter.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr qreal cardWidth = 440;

QLabel* paragraph(const ThemedWidget& owner, const QString& text, Color Palette::*colour, QWidget* parent)
{
    return plainText(text, Fonts::ui(12.5), owner.theme().color(owner.theme().palette().*colour), parent);
}

QLabel* problemLine(const ThemedWidget& owner, const QString& text, QWidget* parent)
{
    return plainText(text, Fonts::ui(12.5), owner.theme().color(FixedColors::red), parent);
}

QHBoxLayout* buttonRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    column->addLayout(row);
    return row;
}

// A card's column: its texts above, the row of buttons (returned) below.
QHBoxLayout* cardColumn(QWidget* card, QVBoxLayout*& texts)
{
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    texts = new QVBoxLayout;
    texts->setSpacing(10);
    column->addLayout(texts);
    return buttonRow(column);
}

void clear(QVBoxLayout* box)
{
    while (QLayoutItem* item = box->takeAt(0)) {
        delete item->widget();
        delete item;
    }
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

// ---- ExportCardView

ExportCardView::ExportCardView(ProfileMove::ExportCard& card, const SettingsServices& s, std::function<void()> cancel,
                               QWidget* parent)
    : ThemedWidget(s.theme, parent), m_card(&card)
{
    setObjectName(QStringLiteral("exportCard"));
    QHBoxLayout* buttons = cardColumn(this, m_texts);
    auto* back = new PillButton(s.theme, say(s, Phrase("Cancel")), false, Chime::tap, s.sound, this);
    connect(back, &QAbstractButton::clicked, this, std::move(cancel));
    buttons->addWidget(back);
    m_goOn = new PillButton(s.theme, card.goOn(), true, Chime::press, s.sound, this);
    m_goOn->setObjectName(QStringLiteral("goOn"));
    connect(m_goOn, &QAbstractButton::clicked, &card, &ProfileMove::ExportCard::check);
    buttons->addWidget(m_goOn);
    connect(&card, &ProfileMove::ExportCard::changed, this, &ExportCardView::refresh);
    connect(&s.theme, &Theme::changed, this, &ExportCardView::refresh);
    refresh();
}

void ExportCardView::refresh()
{
    if (!m_card)
        return;
    clear(m_texts);
    const QStringList texts = m_card->texts();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool refusal = m_card->state() == ProfileMove::ExportCard::State::refused && i + 1 == texts.size();
        m_texts->addWidget(refusal ? problemLine(*this, texts[i], this) : paragraph(*this, texts[i], &Palette::secondary, this));
    }
    m_goOn->setText(m_card->goOn());
    m_goOn->setEnabled(m_card->canGoOn());
    m_goOn->setFixedSize(m_goOn->sizeHint());
}

// ---- ImportCardView

ImportCardView::ImportCardView(ProfileMove::ImportCard& card, const SettingsServices& services,
                               std::function<void()> close, QWidget* parent)
    : ThemedWidget(services.theme, parent), m_card(&card), s(services)
{
    setObjectName(QStringLiteral("importCard"));
    QHBoxLayout* buttons = cardColumn(this, m_texts);
    m_cancel = new PillButton(s.theme, say(s, Phrase("Cancel")), false, Chime::tap, s.sound, this);
    m_bring = new PillButton(s.theme, card.bringLabel(), true, Chime::press, s.sound, this);
    m_bring->setObjectName(QStringLiteral("bring"));
    m_done = new PillButton(s.theme, say(s, Phrase("Done")), true, Chime::tap, s.sound, this);
    connect(m_cancel, &QAbstractButton::clicked, this, close);
    connect(m_done, &QAbstractButton::clicked, this, close);
    connect(m_bring, &QAbstractButton::clicked, &card, &ProfileMove::ImportCard::bring);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_bring);
    buttons->addWidget(m_done);
    connect(&card, &ProfileMove::ImportCard::changed, this, &ImportCardView::refresh);
    connect(&s.theme, &Theme::changed, this, &ImportCardView::refresh);
    refresh();
}

void ImportCardView::refresh()
{
    if (!m_card)
        return;
    clear(m_texts);
    for (const QString& text : m_card->texts())
        m_texts->addWidget(paragraph(*this, text, &Palette::secondary, this));
    if (const auto problem = m_card->problem())
        m_texts->addWidget(problemLine(*this, *problem, this));
    const bool arrived = m_card->state() == ProfileMove::ImportCard::State::arrived;
    m_cancel->setVisible(!arrived);
    m_bring->setVisible(!arrived);
    m_done->setVisible(arrived);
    m_bring->setText(m_card->bringLabel());
    m_bring->setEnabled(m_card->canBring());
    m_bring->setFixedSize(m_bring->sizeHint());
}

// ---- FileDialogs

namespace {

void ask(QFileDialog::AcceptMode mode, const QString& suggested, const std::function<QString(const Phrase&)>& say,
         std::function<void(std::optional<QString>)> done)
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
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        done(result == QDialog::Accepted && !chosen.isEmpty() ? std::optional(chosen.first()) : std::nullopt);
    });
    dialog->open();
}

} // namespace

void FileDialogs::chooseSave(const QString& suggestedName, std::function<void(std::optional<QString>)> done)
{
    ask(QFileDialog::AcceptSave, suggestedName, m_say, std::move(done));
}

void FileDialogs::chooseOpen(std::function<void(std::optional<QString>)> done)
{
    ask(QFileDialog::AcceptOpen, {}, m_say, std::move(done));
}

// ---- The entries

namespace ProfileMoveCards {

ProfileMove::Services services(const SettingsServices& s)
{
    return {*s.friends, *s.dialogs, s.defaults, s.translations, s.words, s.model.reveal};
}

namespace {

// What a flow ended with: a toast over the settings card, a message card, or nothing.
void outcome(ModalPresenter& modals, const SettingsServices& s, const ProfileMove::Outcome& ended)
{
    using Kind = ProfileMove::Outcome::Kind;
    if (ended.kind == Kind::saved) {
        SettingsPage::present(&modals, s);
        modals.show(ended.text);
    } else if (ended.kind == Kind::message) {
        MessageCard::present(modals, s, say(s, Phrase("Move your profile")), ended.text, backToSettings(modals, s));
    }
}

// Shows a card over its model, which lives while the card is the one shown; closing it leads back
// to the settings card.
void show(ModalPresenter& modals, const SettingsServices& s, QObject* model, const QString& title,
          std::function<QWidget*()> body)
{
    QPointer<ModalPresenter> presenter(&modals);
    QObject::connect(&modals, &ModalPresenter::modalChanged, model, [presenter, model, title] {
        if (!presenter || !presenter->modal() || presenter->modal()->title != title)
            model->deleteLater();
    });
    modals.setModal(ModalPresenter::Modal{title, cardWidth, std::move(body), false, backToSettings(modals, s)});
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
    show(modals, s, card, card->title(),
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
        show(*presenter, *shared, card, card->title(),
             [shared, card, close = closer(*presenter)] { return new ImportCardView(*card, *shared, close); });
    });
}

} // namespace ProfileMoveCards
