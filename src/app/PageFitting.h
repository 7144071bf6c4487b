// Page 3, the fitting mode: eight mode pictures with their labels, and the hidden radio
// group and anchor controls that show the choice FittingChoice holds. A picture's tag, not
// its name, says which mode it chooses. From the keyboard the pictures are one group, whose
// arrow keys choose the mode that lies that way.
#pragma once

#include "app/FittingChoice.h"
#include "picture/Pipeline.h"
#include "widgets/Panel.h"

class ComponentRegistry;
class ImageControl;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class RadioGroup;
class SpinEdit;

class PageFitting : public Panel {
    Q_OBJECT
public:
    PageFitting(QWidget *form, ComponentRegistry &components);

    FitMode fitMode() const;
    CropAnchor anchor() const;
    bool alwaysShowCropDialog() const;
    // JPEG photographs turned upright by their EXIF orientation.
    bool autoOrient() const;
    // The size limit of an output file in KB; 0 for none.
    int maxKb() const;
    // Classic while "exact pixels" is ticked, else smooth.
    Pipeline pipeline() const;
    // The stored choices, restored at start.
    void setAutoOrient(bool on);
    void setMaxKb(int kb);
    void setPipeline(Pipeline pipeline);
    // Shows the chosen mode's caption as chosen and the others not, and the mode's controls; a
    // skin's fonts, once applied, need it again.
    void showChosenMode();
    // The modes, one stop whose arrow keys choose among them, then the options: the order Tab
    // reaches them.
    QList<QWidget *> keyboardOrder() const;

    // The controls by their component names, for tests that drive the page as a user does.
    RadioGroup *rg1 = nullptr;
    QGroupBox *gbRezak = nullptr;
    RadioGroup *rgTB = nullptr;
    RadioGroup *rgLR = nullptr;
    QRadioButton *rbCenter = nullptr;
    QRadioButton *rbOther = nullptr;
    QCheckBox *cbAlways = nullptr;
    QCheckBox *cbAutoOrient = nullptr;
    QCheckBox *cbMaxSize = nullptr;
    SpinEdit *seMaxKb = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createModes(ComponentRegistry &components);
    void createOutputOptions(ComponentRegistry &components);
    void chooseMode(const ImageControl *picture);
    // An arrow key on the mode picture that has the focus chooses the mode it leads to.
    bool chooseModeByArrow(const ImageControl *picture, int key);
    void showChoice();

    ComponentRegistry &m_components;
    FittingChoice m_choice;
    QCheckBox *m_classic = nullptr;
    QList<ImageControl *> m_pictures;
};
