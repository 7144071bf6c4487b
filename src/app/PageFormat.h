// Page 2, the output format: the target size, the output folder and the JPEG quality,
// whose track bar `tb1` and spin box `se1` always show the same value.
#pragma once

#include "widgets/Panel.h"

class ComponentRegistry;
class FolderListBox;
class QSlider;
class SpinEdit;

class PageFormat : public Panel {
    Q_OBJECT
public:
    PageFormat(QWidget *form, ComponentRegistry &components);

    SpinEdit *seWidth = nullptr;
    SpinEdit *seHeight = nullptr;
    FolderListBox *dlb2 = nullptr;
    QSlider *tb1 = nullptr;
    SpinEdit *se1 = nullptr;

private:
    void tb1Change();
    void se1Change();
};
