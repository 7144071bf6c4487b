#include "widgets/ModalWindows.h"

#include <QApplication>
#include <QDialog>

void closeModalWindows()
{
    // A window hidden leaves the stack of modal windows; one that will not hide ends the walk.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
        if (QApplication::activeModalWidget() == modal)
            return;
    }
}
