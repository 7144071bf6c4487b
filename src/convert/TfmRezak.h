// The crop dialog: the picture in a 400 x 400 area with a frame of the output's proportions
// over it, and the controls that move, size and colour the frame, turn the picture and set
// its brightness. What each control does is CropDialogModel's; this window shows it.
#pragma once

#include "convert/CropDialogModel.h"
#include "widgets/ComponentRegistry.h"

#include <QDialog>

class ImageControl;
class Panel;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class RadioGroup;

class TfmRezak : public QDialog {
    Q_OBJECT
public:
    TfmRezak();
    ~TfmRezak() override;

    ComponentRegistry &components() { return m_components; }
    CropDialogModel &model() { return m_model; }

    // Shows the dialog modally for the picture the model was prepared with; the result of the
    // button that closed it, Cancel for the close box.
    CropResult execute();
    // Lets go of the picture once the crop step has read the outcome.
    void releasePicture();

    Panel *Panel2 = nullptr;
    RadioGroup *rgColor = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *lbYa = nullptr;
    QSlider *tbYa = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QToolButton *btnPlus = nullptr;
    QToolButton *btnMinus = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QToolButton *seLeft = nullptr;
    QToolButton *seRight = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    Panel *Panel1 = nullptr;
    ImageControl *im1 = nullptr;
    ImageControl *imSel = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;
    ImageControl *imBlack = nullptr;
    ImageControl *imWhite = nullptr;

signals:
    // Each time the dialog is shown, after the opening reset.
    void opened();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // The close box and Esc close with Cancel, as "Отмена" does.
    void reject() override;

private:
    void createControls();

    // The handlers, one per control (see the table in TfmRezak.cpp).
    void resetOnOpening();
    void pressFrame(const QMouseEvent *event);
    void dragFrame(const QMouseEvent *event);
    void growFrame();
    void shrinkFrame();
    void turnClockwise();
    void turnCounterClockwise();
    void chooseFrameColour();
    void changeBrightness();
    void frameKeyPressed(const QKeyEvent *event);

    // The model's state on the controls: the picture at its display size, and the frame with
    // the buttons that depend on it.
    void showPicture();
    void showFrame();
    void showFramePicture();

    ComponentRegistry m_components;
    CropDialogModel m_model;
    // The program-wide key hook, installed while the dialog is shown.
    QObject *m_keyHook;
};
