#pragma once
#include "settings/SettingsReactions.h"
#include "games/HideAndSeek.h"
#include "settings/SettingsServices.h"
#include "text/InterfaceText.h"
#include "text/Phrase.h"
#include "ui/ModalPresenter.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

class QScrollArea;
class QVBoxLayout;

// The settings card: every setting of the app on one scrolling page, a warning above them while
// something the app needs is off. It keeps nothing of its own: every build reads the stored
// settings and the model afresh, and any change among them builds it again.
class SettingsPage final : public ThemedWidget {
    Q_OBJECT
public:
    static Phrase title() { return Phrase("Settings"); }
    static constexpr qreal width = 560;
    static constexpr int height = 520;

    // The card as the modal layer shows it, built afresh at every opening; `modals` may be none.
    static ModalPresenter::Modal card(const SettingsServices& services, ModalPresenter* modals);
    static void present(ModalPresenter* modals, const SettingsServices& services);

    SettingsPage(const SettingsServices& services, ModalPresenter* modals, QWidget* parent = nullptr);

    QScrollArea* scroller() const { return m_scroller; }
    // Builds the page again now (a change otherwise rebuilds it on the next turn of the event loop).
    void rebuild();
    // Scrolls to a revealed nook of this page, on the next turn; other nooks leave it where it is.
    void reveal();

private:
    void rebuildLater();
    void storedChanged(const QString& key);
    bool nameWarns() const;
    QWidget* permissions(const MissingPermissions& missing, const MissingPermissions::Facts& facts);
    QWidget* you();
    QWidget* languages();
    QWidget* appearance();
    QWidget* goal();
    QWidget* sound();
    QWidget* breaks();
    QWidget* about();
    void showHelp(const QString& title, const QString& text);
    QString say(const Phrase& phrase) const { return m_texts.rendered(phrase); }
    QString say(const QList<Phrase>& sentences) const;

    const SettingsServices& s;
    QPointer<ModalPresenter> m_modals;
    InterfaceText m_texts;
    SettingsReactions m_reactions;
    QScrollArea* m_scroller;
    QWidget* m_content = nullptr;
    bool m_pending = false;
    bool m_nameWarned = false;  // as last built
    std::optional<HideAndSeek::Nook> m_revealed;
};
