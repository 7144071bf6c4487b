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

    // The size of the output pictures, as typed or taken from the chosen model.
    QSize targetSize() const;
    // Puts a stored size into the fields, each brought into their range.
    void setTargetSize(QSize size);
    // The JPEG quality, 1 to 100.
    int jpegQuality() const;
    // The folder the output goes to; a folder that no longer exists leaves the browser where it is.
    QString outputFolder() const;
    void setOutputFolder(const QString &folder);
    CatalogueControls &catalogue() { return *m_catalogue; }
    // The size box with the catalogue and the logos under it, then the output folder and the
    // quality under it: the order Tab reaches them.
    QList<QWidget *> keyboardOrder() const;

    // The controls by their component names, for tests that drive the page as a user does.
    SpinEdit *seWidth = nullptr;
    SpinEdit *seHeight = nullptr;
    FolderListBox *dlb2 = nullptr;
    QSlider *tb1 = nullptr;
    SpinEdit *se1 = nullptr;

private:
    void followTrackBar();
    void followSpinBox();

    CatalogueControls *m_catalogue = nullptr;
};
