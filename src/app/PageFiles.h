// Page 1, the choice of files: the folder browsed and the selection list `lb` that page 4
// copies into its work list.
#pragma once

#include "widgets/Panel.h"

class ComponentRegistry;
class FolderListBox;
class QListWidget;

class PageFiles : public Panel {
    Q_OBJECT
public:
    PageFiles(QWidget *form, ComponentRegistry &components);

    FolderListBox *dlb = nullptr;
    QListWidget *lb = nullptr;
};
