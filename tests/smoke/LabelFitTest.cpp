// Under a real X server with the fonts the program installs: every text of every window fits
// its control, no two labels print over each other and no label inside a group box prints
// over the box's title or its frame line, with the built-in texts and with each shipped
// language. With QUORVEX_SCREENSHOTS naming a folder, the windows and pages are saved there as
// pictures to look at.
#include "../support/ShippedLanguagesFolder.h"
#include "app/AllWindows.h"
#include "base/ProgramFolder.h"
#include "lang/ApplyLanguage.h"
#include "lang/MessageTable.h"
#include "widgets/ProgramWindows.h"
#include "widgets/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString describe(const QWidget *widget, const QString &text)
{
    QString path;
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            path = w->objectName() + (path.isEmpty() ? QString() : QStringLiteral("/") + path);
    return path + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// Where a label's text lies inside the label, as it is drawn.
QRect textRect(const QLabel *label)
{
    const QRect room = label->contentsRect();
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return label->fontMetrics().boundingRect(room, flags, label->text());
}

// A text lies wholly inside its control, or part of it is cut off.
void expectTextFits(const QWidget *widget)
{
    if (widget->width() == 0)
        return; // a control the program never shows
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return;
        const QRect room = label->contentsRect();
        const QRect needed = textRect(label);
        EXPECT_TRUE(room.contains(needed))
            << describe(widget, label->text()).toStdString() << " needs " << needed.width() << "x" << needed.height()
            << " in " << room.width() << "x" << room.height();
        if (label->wordWrap()) {
            // A word longer than the line is cut, not wrapped.
            for (const QString &word : label->text().split(QLatin1Char(' ')))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(word), room.width())
                    << describe(widget, word).toStdString();
        }
    } else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (button->hasHeightForWidth()) // its text wraps: the lines must fit the height
            EXPECT_LE(button->heightForWidth(button->width()), button->height())
                << describe(widget, button->text()).toStdString();
        else
            EXPECT_LE(button->sizeHint().width(), button->width()) << describe(widget, button->text()).toStdString();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 2)
            << describe(widget, button->text()).toStdString();
    } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 8, group->width())
            << describe(widget, group->title()).toStdString();
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        // A caption keeps four pixels on either side, where the tab's frame lines are drawn,
        // and every tab lies inside the tab widget.
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + 8, tab.width())
                << describe(widget, tabs->tabText(i)).toStdString() << " in a tab " << tab.width() << " wide";
            EXPECT_LE(tab.right(), tabs->parentWidget()->width() - 1)
                << describe(widget, tabs->tabText(i)).toStdString();
        }
    }
}

// Labels side by side in one parent never print into each other.
void expectNoOverprint(const QWidget *parent)
{
    QList<const QLabel *> labels;
    for (const QLabel *label : parent->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden() && !label->text().isEmpty())
            labels << label;
    }
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            const QRect a = textRect(labels[i]).translated(labels[i]->pos());
            const QRect b = textRect(labels[j]).translated(labels[j]->pos());
            EXPECT_FALSE(a.intersects(b)) << describe(labels[i], labels[i]->text()).toStdString() << " prints over "
                                          << describe(labels[j], labels[j]->text()).toStdString();
        }
    }
}

// The labels inside a group box begin below its title and the top line of its frame, wherever
// the style draws the one against the other.
void expectBelowTitleLine(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int line = box->title().isEmpty() ? frame.top() : std::max(frame.top(), title.bottom());
    for (const QLabel *label : box->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isHidden() || label->text().isEmpty())
            continue;
        const QRect text = textRect(label).translated(label->pos());
        EXPECT_GT(text.top(), line) << describe(label, label->text()).toStdString() << " begins at " << text.top()
                                    << ", on the line of its box at " << line;
    }
}

class LabelFitTest : public ::testing::TestWithParam<const char *> {
protected:
    ShippedLanguagesFolder m_folder;
    ScriptedDialogs m_dialogs;
};

TEST_P(LabelFitTest, EveryTextFitsItsControl)
{
    const QString language = QString::fromLatin1(GetParam());
    AllWindows windows;
    MessageTable messages;
    for (ComponentRegistry *window : ProgramWindows::registries())
        applyLanguage(*window, language, messages);

    for (ComponentRegistry *window : ProgramWindows::registries()) {
        SCOPED_TRACE(window->windowName().toStdString());
        QWidget *form = window->window();
        for (QWidget *widget : form->findChildren<QWidget *>())
            expectTextFits(widget);
        for (QWidget *parent : form->findChildren<QWidget *>())
            expectNoOverprint(parent);
        for (const QGroupBox *box : form->findChildren<const QGroupBox *>())
            expectBelowTitleLine(box);
        expectNoOverprint(form);
    }

    const QString screenshots = qEnvironmentVariable("QUORVEX_SCREENSHOTS");
    if (screenshots.isEmpty())
        return;
    QDir().mkpath(screenshots);
    for (int tab = 1001; tab <= 1004; ++tab) {
        windows.form1.showPage(WizardPages::pageOfTag(tab));
        windows.form1.grab().save(QStringLiteral("%1/%2-page%3.png").arg(screenshots, language).arg(tab - 1000));
    }
    for (QWidget *dialog : std::initializer_list<QWidget *>{&windows.fmAbout, &windows.fmRezak, &windows.fmFilm})
        dialog->grab().save(QStringLiteral("%1/%2-%3.png").arg(screenshots, language, dialog->objectName()));
    windows.fmFilm.pc1->setCurrentIndex(1);
    windows.fmFilm.grab().save(QStringLiteral("%1/%2-fmFilm-range.png").arg(screenshots, language));
    windows.fmFilm.pc1->setCurrentIndex(0);
}

// "default" has no file: the built-in Russian texts.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, LabelFitTest, ::testing::Values("default", "English", "Russian"));

} // namespace
