// The dialog service with Qt's modal boxes.
#pragma once

#include "widgets/Dialogs.h"

class QtDialogs : public Dialogs {
public:
    void message(const QString &text, const QString &caption) override;
    void error(const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &initial) override;
    bool question(const QString &text, const QString &caption) override;
    QString saveFile(const SaveRequest &request) override;
    int choice(const QString &text, const QString &caption, const QStringList &buttons, bool isError) override;
    void showFolder(const QString &folder) override;
};
