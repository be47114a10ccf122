#pragma once
#include "friends/ProfileMove.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

class ModalPresenter;
class PillButton;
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

// The export card over its model: what the file is worth, and the owner's check before the save.
class ExportCardView final : public ThemedWidget {
public:
    ExportCardView(ProfileMove::ExportCard& card, const SettingsServices& services, std::function<void()> cancel,
                   QWidget* parent = nullptr);
    PillButton* goOn() const { return m_goOn; }

private:
    void refresh();
    QPointer<ProfileMove::ExportCard> m_card;  // the modal layer may keep the view a moment longer
    QVBoxLayout* m_texts;
    PillButton* m_goOn;
};

// The import card over its model: the profile in the file, the one left behind, and the move.
class ImportCardView final : public ThemedWidget {
public:
    ImportCardView(ProfileMove::ImportCard& card, const SettingsServices& services, std::function<void()> close,
                   QWidget* parent = nullptr);
    PillButton* bring() const { return m_bring; }

private:
    void refresh();
    QPointer<ProfileMove::ImportCard> m_card;
    const SettingsServices& s;
    QVBoxLayout* m_texts;
    PillButton* m_cancel;
    PillButton* m_bring;
    PillButton* m_done;
};

// The desktop's file dialogs for the profile file: window-modal over the window in front, opening
// in the Downloads folder, showing profile files.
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
