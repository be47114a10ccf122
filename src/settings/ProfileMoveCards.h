#pragma once
#include "friends/ProfileMove.h"
#include "settings/ProfileCardLook.h"
#include "ui/ThemedWidget.h"

#include <QHash>
#include <QPointer>

class ModalPresenter;
class PillButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
struct SettingsServices;

// A short card with one text and a button that closes it; closing it runs `then`.
class MessageCard final : public ThemedWidget {
public:
    MessageCard(const SettingsServices& services, const QString& text, std::function<void()> close,
                QWidget* parent = nullptr);
    static void present(ModalPresenter& modals, const SettingsServices& services, const QString& title,
                        const QString& text, std::function<void()> then);
};

// A card of the profile move laid out from its look (settings/ProfileCardLook.h), built afresh
// when the look changes; its buttons stay the same widgets throughout.
class ProfileCardView : public ThemedWidget {
public:
    ProfileCardView(const SettingsServices& services, std::function<ProfileCardLook::Look()> look,
                    QWidget* parent = nullptr);
    // The button of that id ("cancel", "goOn", "bring", "done"); null when the card has none.
    PillButton* button(const QString& id) const { return m_buttons.value(id); }

protected:
    // Made once, with the chime and prominence its look gives it; shown while the look has it.
    void addButton(const QString& id, std::function<void()> pressed);
    void refresh();

private:
    const SettingsServices& s;
    std::function<ProfileCardLook::Look()> m_look;
    QWidget* m_rows;
    QHBoxLayout* m_buttonRow;
    QHash<QString, PillButton*> m_buttons;
};

// The export card over its model: what the file is worth, and the owner's check before the save.
class ExportCardView final : public ProfileCardView {
public:
    ExportCardView(ProfileMove::ExportCard& card, const SettingsServices& services, std::function<void()> cancel,
                   QWidget* parent = nullptr);
    PillButton* goOn() const { return button(QStringLiteral("goOn")); }

private:
    QPointer<ProfileMove::ExportCard> m_card;  // the modal layer may keep the view a moment longer
};

// The import card over its model: the profile in the file, the one left behind, and the move.
class ImportCardView final : public ProfileCardView {
public:
    ImportCardView(ProfileMove::ImportCard& card, const SettingsServices& services, std::function<void()> close,
                   QWidget* parent = nullptr);
    PillButton* bring() const { return button(QStringLiteral("bring")); }

private:
    QPointer<ProfileMove::ImportCard> m_card;
};

// The move's message: what went wrong, and "Done" back to the settings card.
class MoveMessageView final : public ProfileCardView {
public:
    MoveMessageView(const SettingsServices& services, const QString& text, std::function<void()> close,
                    QWidget* parent = nullptr);
};

// The desktop's file dialogs for the profile file: window-modal over the window in front, opening
// in the Downloads folder, showing profile files, with a line under them on what the file is.
class FileDialogs final : public ProfileMove::Dialogs {
public:
    explicit FileDialogs(std::function<QString(const Phrase&)> say) : m_say(std::move(say)) {}
    void chooseSave(const QString& suggestedName, std::function<void(std::optional<QString>)> done) override;
    void chooseOpen(std::function<void(std::optional<QString>)> done) override;

private:
    std::function<QString(const Phrase&)> m_say;
};

// The settings card's two entries to the move. Each card replaces the settings card, and closing
// it brings the settings card back.
namespace ProfileMoveCards {
ProfileMove::Services services(const SettingsServices& settings);
void exportProfile(ModalPresenter& modals, const SettingsServices& settings, bool fresh);
void importProfile(ModalPresenter& modals, const SettingsServices& settings);
} // namespace ProfileMoveCards
