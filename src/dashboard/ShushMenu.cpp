#include "dashboard/ShushMenu.h"

#include "mascot/HeaderLooks.h"
#include "text/InterfaceText.h"
#include "ui/MenuLook.h"

ShushMenu::ShushMenu(ShushMenuModel* model, const InterfaceText& texts, QWidget* parent, const Theme* theme)
    : QMenu(parent), m_model(model), m_texts(texts), m_theme(theme)
{
    m_model->setParent(this);
    if (m_theme)
        MenuLook::dress(*this, *m_theme);
    connect(this, &QMenu::aboutToShow, this, &ShushMenu::rebuild);
}

void ShushMenu::rebuild()
{
    clear();
    if (m_theme)
        MenuLook::dress(*this, *m_theme);  // the palette may have changed since the last opening
    const Language language = m_texts.language();
    const auto entries =
        m_model->entries([language](const QDateTime& at) { return HeaderLooks::shortTime(at, language); });
    for (const auto& entry : entries) {
        using Kind = ShushMenuModel::Entry::Kind;
        if (entry.kind == Kind::separator) {
            addSeparator();
            continue;
        }
        // Menu texts are plain: a name holding "&" must not become a shortcut mark.
        QString title = m_texts(entry.title);
        title.replace(u'&', QStringLiteral("&&"));
        QAction* action = addAction(title);
        if (entry.kind == Kind::heading) {
            // Some styles draw a section as a bare line, so headings are disabled bold rows.
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
            action->setEnabled(false);
        } else if (entry.kind == Kind::text) {
            action->setEnabled(false);
        } else {
            connect(action, &QAction::triggered, this, [this, entry] { m_model->perform(entry); });
        }
    }
}
