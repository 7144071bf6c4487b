// The main window from the keyboard: the keys that change pages as the tabs do and the one
// that opens the manual, and the order in which Tab goes through the controls: the title-bar
// buttons, the tabs, the controls of the page shown in reading order, then Exit.
#include "app/MainWindow.h"
#include "app/PageConvert.h"
#include "app/PageFiles.h"
#include "app/PageFitting.h"
#include "app/PageFormat.h"
#include "widgets/ClickFilter.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QShortcut>

namespace {
constexpr WizardPage kPages[] = {WizardPage::Files, WizardPage::Format, WizardPage::Fitting, WizardPage::Convert};
} // namespace

// Ctrl+Shift+Tab arrives as Backtab from most keyboards; the shortcut map tries it as Tab too.
void MainWindow::createKeys()
{
    const auto onKeys = [this](const QList<QKeySequence> &keys, std::function<void()> handler) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, guarded(std::move(handler)));
    };
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
           [this] { choosePageByKey(WizardPages::stepped(m_pages.shown(), 1)); });
    onKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
           [this] { choosePageByKey(WizardPages::stepped(m_pages.shown(), -1)); });
    for (WizardPage page : kPages)
        onKeys({QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + static_cast<int>(page)))},
               [this, page] { choosePageByKey(page); });
    onKeys({QKeySequence(Qt::Key_F1)}, [this] { openHelp(); });
}

ImageControl *MainWindow::tabOf(WizardPage page) const
{
    for (const Component &component : m_components.components()) {
        if (component.tag() == WizardPages::tagOf(page)) {
            if (auto *picture = qobject_cast<ImageControl *>(component.object()))
                return picture;
        }
    }
    return nullptr;
}

QList<QWidget *> MainWindow::keyboardOrderOf(WizardPage page) const
{
    switch (page) {
    case WizardPage::Files:
        return m_page1->keyboardOrder();
    case WizardPage::Format:
        return m_page2->keyboardOrder();
    case WizardPage::Fitting:
        return m_page3->keyboardOrder();
    case WizardPage::Convert:
        return m_page4->keyboardOrder();
    }
    return {};
}

// The pages hidden are passed over, as are the controls that cannot take the focus now.
void MainWindow::setKeyboardOrder()
{
    QList<QWidget *> order;
    for (const char *name : {"imProp", "imHelp", "imTop", "imMinimize", "imClose"})
        order << m_components.get<QWidget>(QString::fromLatin1(name));
    for (WizardPage page : kPages)
        order << tabOf(page);
    for (WizardPage page : kPages)
        order << keyboardOrderOf(page);
    order << m_components.get<QWidget>(QStringLiteral("imExit"));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The key clicks the page's tab, so it changes the page exactly as the mouse does. The focus
// stays on the tabs when it was there, and goes into the page otherwise.
void MainWindow::choosePageByKey(WizardPage page)
{
    ImageControl *tab = tabOf(page);
    const QWidget *focused = QApplication::focusWidget();
    bool onTabs = false;
    for (WizardPage each : kPages)
        onTabs = onTabs || (focused && focused == tabOf(each));
    ClickFilter::of(tab)->click();
    if (!m_pages.isShown(page))
        return;
    if (onTabs)
        tab->setFocus(Qt::TabFocusReason);
    else
        focusFirstControlOf(page);
}

void MainWindow::focusFirstControlOf(WizardPage page)
{
    for (QWidget *control : keyboardOrderOf(page)) {
        if (control->isVisibleTo(this) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
