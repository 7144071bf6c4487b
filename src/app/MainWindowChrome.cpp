// The main window's own chrome: the title-bar pictures and their menus, stay on top with
// the window's outline, moving the window by its surface, help, About, and files dropped
// onto the window.
#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/PageFiles.h"
#include "app/WindowOutline.h"
#include "base/Error.h"
#include "base/ProgramPaths.h"
#include "lang/ApplyLanguage.h"
#include "lang/QtTranslation.h"
#include "selection/OpenedFiles.h"
#include "widgets/ClickFilter.h"
#include "widgets/Dialogs.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

void MainWindow::connectChrome()
{
    const auto clickOf = [this](const char *name, std::function<void()> handler) {
        ClickFilter::onClick(m_components.get<QWidget>(QString::fromLatin1(name)), this, std::move(handler));
    };
    clickOf("imProp", [this] { popUp(m_settingsMenu, QStringLiteral("imProp")); });
    clickOf("imHelp", [this] { popUp(m_helpMenu, QStringLiteral("imHelp")); });
    clickOf("imTop", [this] { toggleStayOnTop(); });
    clickOf("imMinimize", [this] { showMinimized(); });
    for (const char *name : {"imClose", "imExit", "Label29"})
        clickOf(name, [this] { close(); });
    clickOf("Label9", [this] { openHelp(); });

    connect(m_previewItem, &QAction::triggered, this, guarded([this] { togglePreview(); }));
    connect(m_components.get<QAction>(QStringLiteral("MenuItem1")), &QAction::triggered, this,
            guarded([this] { openHelp(); }));
    connect(m_components.get<QAction>(QStringLiteral("N2")), &QAction::triggered, this,
            guarded([this] { showAbout(); }));
}

// A title-bar key's menu opens at the mouse, or under the key when the keyboard pressed it.
void MainWindow::popUp(QMenu *menu, const QString &keyName)
{
    const QWidget *key = m_components.get<QWidget>(keyName);
    menu->popup(key->hasFocus() ? key->mapToGlobal(QPoint(0, key->height())) : QCursor::pos());
}

// Changing the mode rebuilds the native window, so it is shown again and its outline cut
// again; from then on it has no border at all.
void MainWindow::toggleStayOnTop()
{
    const QPoint place = pos();
    m_staysOnTop = !m_staysOnTop;
    setWindowFlag(Qt::WindowStaysOnTopHint, m_staysOnTop);
    showStayOnTopMode();
    setWindowFlag(Qt::FramelessWindowHint);
    move(place);
    show();
    shapeWindow();
}

void MainWindow::shapeWindow()
{
    const QRegion outline = WindowOutline::fromBackground(m_background->picture());
    if (outline.isEmpty())
        clearMask();
    else
        setMask(outline);
    update();
}

bool MainWindow::previewShown() const
{
    return m_previewItem->isChecked();
}

// The action toggles its own check mark; the preview follows it.
void MainWindow::togglePreview()
{
    m_page1->setPreviewShown(previewShown());
}

// A desktop without a browser cannot show the manual: the user learns where it lies.
void MainWindow::openHelp()
{
    const QString manual = ProgramPaths::helpPage(QLocale::languageToCode(QtTranslation::languageOf(m_languageName)));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        throw AppError(m_messages.text(QStringLiteral("HelpNotOpened")).arg(QDir::toNativeSeparators(manual)));
}

void MainWindow::showAbout()
{
    AboutWindow *about = AboutWindow::find();
    if (!about)
        return;
    applyLanguage(about->components(), m_languageName, m_messages);
    applySkinTo(about->components());
    about->move(frameGeometry().center() - about->rect().center());
    about->exec();
    // The keyboard comes back here, where no window manager gives it back.
    activateWindow();
}

// A press on the window's own surface lets the system move the window while it is held.
// Presses that controls leave unhandled arrive here too; they are not the surface's.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()) && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::openFiles(const QStringList &arguments)
{
    const OpenedFiles files = openedFiles(arguments);
    m_page1->filesOpened(files.taken);
    if (!files.leftOut.isEmpty())
        Dialogs::current().message(m_messages.text(QStringLiteral("OpenSkipped")) + QLatin1Char('\n') +
                                       files.leftOut.join(QLatin1Char('\n')),
                                   m_messages.text(QStringLiteral("Warning")));
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    runHandler([this, &urls] { m_page1->filesDropped(urls); });
}
