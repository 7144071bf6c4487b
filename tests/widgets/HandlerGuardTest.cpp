/*
 * Checks runHandler and guarded, which run a handler, catch what it throws and report it in one
 * error box. Also checks ScriptedDialogs, which stands in for Dialogs::current while it exists and
 * records every dialog call. Each check creates a ScriptedDialogs first, so the guard's error box
 * is recorded instead of shown, and then reads those recorded calls.
 */
#include "widgets/HandlerGuard.h"
#include "base/Error.h"
#include "widgets/BusyCursor.h"
#include "widgets/ScriptedDialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// One table row: a label for the trace, the handler to run, whether runHandler should report
// success, and the text expected in the error box.
struct GuardCase {
    const char *what;
    std::function<void()> handler;
    bool succeeds;
    QString shown;
};

// A handler's error ends the handler, shows the error box once, and lets the caller go on.
TEST(HandlerGuardTest, ShowsTheErrorAndGoesOn)
{
    // Each exception type ends in a different text: AppError and runtime_error show their own
    // message, while bad_alloc is shown as Out of memory.
    const GuardCase cases[] = {
        {"no error", [] {}, true, QString()},
        {"program error", [] { throw AppError(QStringLiteral("Cannot create file /x/y.jpg")); }, false,
         QStringLiteral("Cannot create file /x/y.jpg")},
        {"allocation failure", [] { throw std::bad_alloc(); }, false, QStringLiteral("Out of memory")},
        {"library error", [] { throw std::runtime_error("bad input"); }, false, QStringLiteral("bad input")},
    };
    for (const GuardCase &guardCase : cases) {
        SCOPED_TRACE(guardCase.what);
        // A fresh ScriptedDialogs for each row, so every case starts with no recorded calls.
        ScriptedDialogs dialogs;
        EXPECT_EQ(runHandler(guardCase.handler), guardCase.succeeds);
        if (guardCase.succeeds) {
            EXPECT_TRUE(dialogs.calls().empty());
        } else {
            ASSERT_EQ(dialogs.calls().size(), 1u);
            EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::Error);
            EXPECT_EQ(dialogs.calls()[0].text, guardCase.shown);
        }
    }
}

TEST(HandlerGuardTest, GuardedSlotsSwallowTheErrorAndReleaseTheBusyCursor)
{
    ScriptedDialogs dialogs;
    bool reached = false;
    // guarded turns the lambda into a slot that returns nothing, so the error can only be seen in
    // the recorded dialogs.
    auto slot = guarded([&] {
        BusyCursor busy;
        // Shows that the busy cursor was in place while the handler ran.
        reached = QApplication::overrideCursor() != nullptr;
        throw AppError(QStringLiteral("JPEG error #42"));
    });
    slot();
    EXPECT_TRUE(reached);
    // The throw unwound BusyCursor, so no override cursor is left once the slot returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("JPEG error #42"));
}

TEST(ScriptedDialogsTest, AnswersFromItsScriptAndStandsInWhileItLives)
{
    Dialogs *before = &Dialogs::current();
    {
        ScriptedDialogs dialogs;
        EXPECT_EQ(&Dialogs::current(), &dialogs);
        // Only one input answer and one question answer are scripted; calls after those fall back.
        dialogs.answerInput(QStringLiteral("Nokia"));
        dialogs.answerQuestion(true);
        EXPECT_EQ(Dialogs::current().input(QStringLiteral("Ввод фирмы"), QStringLiteral("prompt"), QStringLiteral("x")),
                  QStringLiteral("Nokia"));
        // The single scripted input answer was used by the first call, so this one returns its
        // default text, kept.
        EXPECT_EQ(Dialogs::current().input(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("kept")),
                  QStringLiteral("kept"));
        EXPECT_TRUE(Dialogs::current().question(QStringLiteral("q"), QStringLiteral("c")));
        // With the scripted answer spent, question answers false.
        EXPECT_FALSE(Dialogs::current().question(QStringLiteral("q"), QStringLiteral("c")));
        EXPECT_EQ(Dialogs::current().saveFile({QStringLiteral("t"), QStringLiteral("/tmp"), {}, {}, {}}), QString());
        Dialogs::current().message(QStringLiteral("Конвертирование завершено."), QStringLiteral("Внимание"));
        // Six calls are recorded in order: two inputs, two questions, saveFile at index 4 and
        // message at index 5.
        ASSERT_EQ(dialogs.calls().size(), 6u);
        EXPECT_EQ(dialogs.calls()[0].caption, QStringLiteral("Ввод фирмы"));
        EXPECT_EQ(dialogs.calls()[4].kind, ScriptedDialogs::Kind::SaveFile);
        EXPECT_EQ(dialogs.calls()[5].caption, QStringLiteral("Внимание"));
    }
    // Leaving the scope restores the dialogs that were current before.
    EXPECT_EQ(&Dialogs::current(), before);
}

} // namespace
