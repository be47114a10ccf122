#pragma once
#include "friends-screen/ScreenServices.h"
#include "friends-screen/WelcomeModel.h"
#include "ui/ThemedWidget.h"

class BigButton;
class FriendsScreenStage;
class NoServerLine;
class PillButton;
class ProblemLine;
class QLineEdit;

// The join screen: the user's mascot beside a friend to be, what friends are about in a heading,
// three steps and a privacy line, and the nickname with its Join button, or, while no server is
// set, the line that says where to set one.
class Welcome final : public ThemedWidget {
public:
    explicit Welcome(const ScreenServices& services, QWidget* parent = nullptr);

    WelcomeModel& model() { return m_model; }
    QLineEdit* field() const { return m_field; }
    BigButton* joinButton() const { return m_join; }
    PillButton* suggestionButton() const { return m_suggestion; }
    ProblemLine* problemLine() const { return m_problem; }
    // Shown in place of the name and Join while no server is set.
    NoServerLine* noServerLine() const { return m_noServer; }
    QWidget* nameRow() const { return m_nameRow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void refreshFigure();

    const ScreenServices& s;
    WelcomeModel m_model;
    QWidget* m_left = nullptr;
    FriendsScreenStage* m_stage = nullptr;
    QLineEdit* m_field = nullptr;
    BigButton* m_join = nullptr;
    QWidget* m_nameRow = nullptr;
    NoServerLine* m_noServer = nullptr;
    QWidget* m_problemRow = nullptr;
    ProblemLine* m_problem = nullptr;
    PillButton* m_suggestion = nullptr;
};
