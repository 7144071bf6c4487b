// Page 2, the output format: the target size with the phone catalogue, the output folder
// and the JPEG quality, whose track bar `tb1` and spin box `se1` always show the same value.
#pragma once

#include "widgets/Panel.h"

class CatalogueControls;
class ComponentRegistry;
class FolderListBox;
class MessageTable;
class QSlider;
class SpinEdit;

class PageFormat : public Panel {
    Q_OBJECT
public:
    PageFormat(QWidget *form, ComponentRegistry &components, const MessageTable &messages);

    SpinEdit *seWidth = nullptr;
    SpinEdit *seHeight = nullptr;
    CatalogueControls *catalogue = nullptr;
    FolderListBox *dlb2 = nullptr;
    QSlider *tb1 = nullptr;
    SpinEdit *se1 = nullptr;

private:
    void tb1Change();
    void se1Change();
};
