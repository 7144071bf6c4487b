// Runs of the main window over work lists with videos, through the real video dialog: the
// dialog opens for each video and names it, "Пропустить" (and Escape) and "Готово" go on with
// the next entry, "Отмена" and the close box stop the run, and a file that is no video ends
// the run with its error.
#include "../app/Form1Fixture.h"

#include "FilmUser.h"
#include "NumberedVideo.h"
#include "picture/PictureLoader.h"
#include "support/ClosingMessage.h"
#include "support/TestTools.h"
#include "widgets/FolderListBox.h"

#include <QDir>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

using namespace FilmUser;

// Plays the next step of a script each time the dialog appears, inside its modal loop.
class DialogScript : public QObject {
public:
    explicit DialogScript(VideoDialog &dialog) : m_dialog(dialog) { dialog.installEventFilter(this); }

    std::deque<std::function<void(VideoDialog &)>> steps;
    int showings = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++showings;
            QTimer::singleShot(0, &m_dialog, [this] {
                if (steps.empty()) {
                    ADD_FAILURE() << "the dialog showed once more than expected";
                    click(m_dialog.cancelButton);
                    return;
                }
                // The user acts once the dialog is in front.
                EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &m_dialog; }));
                const auto step = std::move(steps.front());
                steps.pop_front();
                step(m_dialog);
            });
        }
        return false;
    }

private:
    VideoDialog &m_dialog;
};

class FilmRunTest : public Form1Fixture {
protected:
    void SetUp() override
    {
        MainWindow &form = createForm();
        form.setConversionWindows(nullptr, nullptr, &m_film);
        QDir(m_folder.path()).mkdir(QStringLiteral("out"));
        control<FolderListBox>("dlb2")->setDirectory(path(QStringLiteral("out")));
        control<SpinEdit>("seWidth")->setValue(160);
        control<SpinEdit>("seHeight")->setValue(120);
        QTest::mouseClick(control<QWidget>("Image1"), Qt::LeftButton); // stretch: no crop dialog
    }

    // Adds entries to the work list: numbered videos of 20 frames for ".avi", photographs
    // for ".jpg".
    void addEntries(const QStringList &names)
    {
        for (const QString &name : names) {
            if (name.endsWith(QStringLiteral(".avi"))) {
                const QString made = NumberedVideo::make(path(name), 20, {"-c:v", "mpeg4", "-q:v", "2"});
                ASSERT_TRUE(made.isEmpty()) << made.toStdString();
            } else {
                ASSERT_TRUE(TestTools::syntheticPhoto(64, 48).save(path(name), "JPEG"));
            }
            control<QListWidget>("lb2")->addItem(path(name));
        }
    }

    void convert() { QTest::mouseClick(control<QPushButton>("btnGo"), Qt::LeftButton); }

    QStringList workList() const
    {
        QStringList entries;
        auto *lb2 = control<QListWidget>("lb2");
        for (int i = 0; i < lb2->count(); ++i)
            entries << QFileInfo(lb2->item(i)->text()).fileName();
        return entries;
    }
    QStringList written() const { return QDir(path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name); }
    QStringList messages() const
    {
        QStringList shown;
        for (const ScriptedDialogs::Call &call : m_dialogs.calls())
            shown << call.caption + QStringLiteral(": ") + call.text;
        return shown;
    }

    VideoDialog m_film;
    DialogScript m_script{m_film};
};

// The first video is skipped with Escape; in the second the user saves a GIF and is done. The
// pictures after each video are converted, the videos themselves write nothing.
TEST_F(FilmRunTest, SkipAndDoneGoOnWithTheNextEntry)
{
    addEntries({"a.avi", "b.jpg", "c.avi", "d.jpg"});
    m_script.steps.push_back([this](VideoDialog &dialog) {
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Создание GIF из видео — a.avi"));
        EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 1 из 4"));
        EXPECT_EQ(dialog.paFilm->size(), QSize(444, 333));
        EXPECT_EQ(shownFrame(dialog), 0);
        EXPECT_EQ(dialog.lb3->text(), QStringLiteral("19"));
        pressKey(Qt::Key_Escape);
    });
    m_script.steps.push_back([this](VideoDialog &dialog) {
        EXPECT_EQ(control<QLabel>("lbWarning")->text(), QStringLiteral("Картинка 3 из 4"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Создание GIF из видео — c.avi"));
        addRange(dialog, {Range::EveryKth, 0, 19, 6});
        click(dialog.btnCreateGIF);
        m_dialogs.answerSaveFile(path(QStringLiteral("out/c-clip")));
        click(dialog.saveGifButton);
        click(dialog.doneButton);
    });
    convert();

    EXPECT_EQ(m_script.showings, 2);
    EXPECT_TRUE(workList().isEmpty());
    EXPECT_EQ(written(), QStringList({"b.jpg", "c-clip.gif", "d.jpg"}));
    EXPECT_EQ(PictureLoader::load(path(QStringLiteral("out/b.jpg"))).size(), QSize(160, 120));
    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(m_dialogs.calls()[0].caption, path(QStringLiteral("out"))); // the output folder
    EXPECT_EQ(messages().back(), closingMessage(2, path(QStringLiteral("out"))));
    EXPECT_FALSE(m_film.isVisible());
    EXPECT_FALSE(m_film.player().isOpen());
}

// "Отмена" and the close box end the run with its message; the video stays first in the list,
// the picture after it unconverted.
TEST_F(FilmRunTest, CancelAndTheCloseBoxStopTheRun)
{
    const struct {
        const char *what;
        std::function<void(VideoDialog &)> close;
    } endings[] = {
        {"Отмена", [](VideoDialog &dialog) { click(dialog.cancelButton); }},
        {"close box", [](VideoDialog &dialog) { dialog.close(); }},
    };
    for (const auto &ending : endings) {
        SCOPED_TRACE(ending.what);
        m_dialogs.clear();
        control<QListWidget>("lb2")->clear();
        addEntries({"a.avi", "b.jpg"});
        m_script.steps.push_back(ending.close);
        const int before = m_script.showings;
        convert();

        EXPECT_EQ(m_script.showings, before + 1);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Результат конвертирования: Конвертирование прервано.")});
        EXPECT_EQ(workList(), QStringList({"a.avi", "b.jpg"}));
        EXPECT_TRUE(written().isEmpty());
        EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());
        EXPECT_FALSE(m_film.isVisible());
    }
}

// A file named like a video that is none: its box names it, before any dialog; Stop ends the
// run with the entry first in the list.
TEST_F(FilmRunTest, AFileThatIsNoVideoEndsTheRunWithAnErrorNamingIt)
{
    writeFile(QStringLiteral("broken.avi"), "RIFF, but no video in it");
    control<QListWidget>("lb2")->addItem(path(QStringLiteral("broken.avi")));
    addEntries({"b.jpg"});
    m_dialogs.answerChoice(2); // Stop
    convert();

    EXPECT_EQ(m_script.showings, 0);
    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_TRUE(m_dialogs.calls()[0].text.contains(QDir::toNativeSeparators(path(QStringLiteral("broken.avi")))))
        << m_dialogs.calls()[0].text.toStdString();
    EXPECT_EQ(workList(), QStringList({"broken.avi", "b.jpg"}));
    EXPECT_TRUE(written().isEmpty());
    EXPECT_TRUE(control<QProgressBar>("pb")->isHidden());
}

} // namespace
