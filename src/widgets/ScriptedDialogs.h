// A dialog service for tests: it answers every call from a script instead of showing a box,
// and records what was asked. Installed for its lifetime.
#pragma once

#include "widgets/Dialogs.h"

#include <QStringList>

#include <deque>
#include <vector>

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Error, Input, Question, SaveFile, Choice, ShowFolder };

    struct Call {
        Kind kind;
        QString text;        // message, error or question text; prompt of an input box; title of a save dialog
        QString caption;     // caption of a box; start folder of a save dialog
        QStringList buttons = {}; // of a choice
    };

    ScriptedDialogs() : m_previous(install(this)) {}
    ~ScriptedDialogs() override { install(m_previous); }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Answers, used in order; with none left an input keeps its initial text, a question
    // is answered No and a save dialog is cancelled.
    void answerInput(const QString &text) { m_inputs.push_back(text); }
    void answerQuestion(bool yes) { m_questions.push_back(yes); }
    void answerSaveFile(const QString &path) { m_saves.push_back(path); }
    // The index of the button pressed; with none left a choice is closed without one (-1).
    void answerChoice(int button) { m_choices.push_back(button); }

    const std::vector<Call> &calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

    void message(const QString &text, const QString &caption) override;
    void error(const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &initial) override;
    bool question(const QString &text, const QString &caption) override;
    QString saveFile(const SaveRequest &request) override;
    int choice(const QString &text, const QString &caption, const QStringList &buttons, bool isError) override;
    void showFolder(const QString &folder) override;

private:
    Dialogs *m_previous;
    std::vector<Call> m_calls;
    std::deque<QString> m_inputs;
    std::deque<bool> m_questions;
    std::deque<QString> m_saves;
    std::deque<int> m_choices;
};
