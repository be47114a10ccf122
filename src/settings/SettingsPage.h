#pragma once
#include "games/HideAndSeek.h"
#include "settings/SettingsServices.h"
#include "text/InterfaceText.h"
#include "text/Phrase.h"
#include "ui/ModalPresenter.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

#include <array>

class QScrollArea;
class QVBoxLayout;

// The settings card: every setting of the app on one scrolling page, a warning above them while
// something the app needs is off. It keeps nothing of its own: every part reads the stored settings
// and the model afresh as it is built. A change builds again, in place, only the parts that show
// what changed, so the keyboard's place, the scroll position and the row under the pointer stay
// where they were; a stored key the page does not show changes nothing on it.
class SettingsPage final : public ThemedWidget {
    Q_OBJECT
public:
    static Phrase title() { return Phrase("Settings"); }
    static constexpr qreal width = 560;
    static constexpr int height = 520;
    static constexpr int leastHeight = 160;  // held to a low window

    // The card as the modal layer shows it, built afresh at every opening; `modals` may be none.
    static ModalPresenter::Modal card(const SettingsServices& services, ModalPresenter* modals);
    static void present(ModalPresenter* modals, const SettingsServices& services);

    SettingsPage(const SettingsServices& services, ModalPresenter* modals, QWidget* parent = nullptr);

    QScrollArea* scroller() const { return m_scroller; }
    QSize sizeHint() const override { return {ThemedWidget::sizeHint().width(), height}; }
    // Builds every part again now (a change otherwise builds its parts on the next turn of the
    // event loop).
    void rebuild();
    // Scrolls to a revealed nook of this page, on the next turn; other nooks leave it where it is.
    void reveal();

private:
    // The page's parts, top to bottom; each is built whole from what it shows.
    enum Part : unsigned {
        warningPart = 1u << 0,
        permissionsPart = 1u << 1,
        youPart = 1u << 2,
        languagesPart = 1u << 3,
        appearancePart = 1u << 4,
        goalPart = 1u << 5,
        soundPart = 1u << 6,
        breaksPart = 1u << 7,
        aboutPart = 1u << 8,
    };
    static constexpr int partCount = 9;
    static constexpr unsigned everyPart = (1u << partCount) - 1;
    // The parts that show a stored key.
    static unsigned partsShowing(const QString& key);

    void rebuildLater(unsigned parts = everyPart);
    void renew(unsigned parts);
    QWidget* build(unsigned part);
    void retitle();
    void storedChanged(const QString& key);
    bool nameWarns() const;
    // The line for a host written that is no server address; empty while there is none to say.
    QString hostWarning() const;
    // A red line with its mark, as the page warns of something under a row.
    QWidget* warningLine(const QString& name, const QString& text) const;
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
    QScrollArea* m_scroller;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_stack = nullptr;
    std::array<QWidget*, partCount> m_parts{};
    unsigned m_due = 0;  // the parts to build on the next turn
    bool m_nameWarned = false;  // as last built
    QString m_hostWarned;       // likewise
    std::optional<HideAndSeek::Nook> m_revealed;
};
