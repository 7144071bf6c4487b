/*
 * Shows the program's standard boxes with Qt's dialogs, each run modally with exec over the active
 * window, and returns the user's answer.
 */
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
QWidget *activeWindow()
{
    // Null when no program window is active; the boxes then have no parent.
    return QApplication::activeWindow();
}
} // namespace

void QtDialogs::message(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, activeWindow());
    box.exec();
}

void QtDialogs::error(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

QString QtDialogs::input(const QString &caption, const QString &prompt, const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(activeWindow(), caption, prompt, QLineEdit::Normal, initial, &ok);
    // A cancelled input returns the initial text rather than an empty string.
    return ok ? text : initial;
}

bool QtDialogs::question(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, activeWindow());
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::saveFile(const SaveRequest &request)
{
    QFileDialog dialog(activeWindow(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An empty string when the dialog is cancelled or nothing is selected.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

int QtDialogs::choice(const QString &text, const QString &caption, const QStringList &buttons, bool isError)
{
    QMessageBox box(isError ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::NoButton,
                    activeWindow());
    QList<QAbstractButton *> added;
    for (const QString &button : buttons)
        added << box.addButton(button, QMessageBox::AcceptRole);
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton *>(added.first()));
    box.exec();
    // The index in buttons of the clicked button, or -1 when the clicked button is none of them.
    return int(added.indexOf(box.clickedButton()));
}

void QtDialogs::showFolder(const QString &folder)
{
    // Opens the folder with the desktop's default handler for a local file URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
