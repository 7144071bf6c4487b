// What a user does in the video dialog, as input events on its controls: clicks, drags,
// keys typed into the focused control, a tab chosen on its tab bar. Nothing here calls the
// dialog's handlers or sets its controls' values.
#pragma once

#include "NumberedVideo.h"
#include "video/FilmDisplay.h"
#include "video/VideoDialog.h"
#include "widgets/ImageControl.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace FilmUser {

// A left click in the middle of a control.
inline void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// A drag made step by step, as a mouse makes it: the button goes down at `from` in the
// control, the mouse moves to points given in the control's coordinates as it lay at the
// press, and the button comes up where the mouse is. The control keeps the mouse meanwhile and
// is told where it is relative to where the control lies then, as it may move under it.
class Drag {
public:
    Drag(QWidget *control, QPoint from, Qt::MouseButton button = Qt::LeftButton,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : m_control(control), m_origin(control->mapToGlobal(QPoint(0, 0))), m_at(from), m_button(button),
          m_modifiers(modifiers)
    {
        send(QEvent::MouseButtonPress, m_button, m_button);
    }
    void moveTo(QPoint to)
    {
        m_at = to;
        send(QEvent::MouseMove, Qt::NoButton, m_button);
    }
    void release() { send(QEvent::MouseButtonRelease, m_button, Qt::NoButton); }

private:
    void send(QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held)
    {
        const QPoint global = m_origin + m_at;
        QMouseEvent event(type, m_control->mapFromGlobal(global), global, changed, held, m_modifiers);
        QApplication::sendEvent(m_control, &event);
    }

    QWidget *m_control;
    QPoint m_origin;
    QPoint m_at;
    Qt::MouseButton m_button;
    Qt::KeyboardModifiers m_modifiers;
};

// A press at `from`, one move with the button held to `to` and the release there.
inline void drag(QWidget *control, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Drag mouse(control, from, button, modifiers);
    mouse.moveTo(to);
    mouse.release();
}

// A drag over the picture from `from` to `to` (the display panel's coordinates), taken by the
// control under the mouse there: the selection frame where it shows, else the panel.
inline void dragOverPicture(VideoDialog &dialog, QPoint from, QPoint to)
{
    QWidget *under = dialog.paFilm->childAt(from);
    if (!under)
        under = dialog.paFilm;
    const QPoint origin = under->mapFrom(dialog.paFilm, QPoint(0, 0));
    drag(under, from + origin, to + origin);
}

// A key pressed and released in the control that has the keyboard focus.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// Clicks into a text field, selects all it holds and types `text` over it.
inline void typeInto(QWidget *field, const QString &text)
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

inline void showPage(VideoDialog &dialog, QWidget *page)
{
    QTabBar *bar = dialog.pc1->findChild<QTabBar *>();
    const int index = dialog.pc1->indexOf(page);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

inline void goToFrame(VideoDialog &dialog, int frame)
{
    typeInto(dialog.seFrame, QString::number(frame));
    click(dialog.goToFrameButton);
}

// The number the display panel shows, as painted.
inline int shownFrame(VideoDialog &dialog)
{
    return NumberedVideo::read(dialog.paFilm->grab().toImage());
}

// The frame number the dialog's label shows once its 10-ms timer has caught up with `frame`.
inline QString frameLabelFor(VideoDialog &dialog, int frame)
{
    (void)QTest::qWaitFor([&] { return dialog.lbFrame->text() == QString::number(frame); }, 1000);
    return dialog.lbFrame->text();
}

// A range added from the second page as the user fills it in.
struct Range {
    enum Mode { EvenSplit, EveryKth };
    Mode mode;
    int first, last, count;
    bool reverse = false;
};

inline void setChecked(QAbstractButton *button, bool checked)
{
    if (button->isChecked() != checked)
        click(button);
}

inline void addRange(VideoDialog &dialog, const Range &range)
{
    showPage(dialog, dialog.addRangeTab);
    typeInto(dialog.edFirst, QString::number(range.first));
    typeInto(dialog.edLast, QString::number(range.last));
    if (range.mode == Range::EvenSplit) {
        click(dialog.rb1);
        typeInto(dialog.se1, QString::number(range.count));
    } else {
        click(dialog.skipRadio);
        typeInto(dialog.se2, QString::number(range.count));
    }
    setChecked(dialog.cbObratn, range.reverse);
    click(dialog.addRangeButton);
    showPage(dialog, dialog.chosenFramesTab);
}

// The numbers the picked frames show, in the strip's order.
inline std::vector<int> pickedFrames(const VideoDialog &dialog)
{
    std::vector<int> numbers;
    for (const QImage &frame : dialog.strip().frames())
        numbers.push_back(NumberedVideo::read(frame));
    return numbers;
}

} // namespace FilmUser
