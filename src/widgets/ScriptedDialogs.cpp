#include "widgets/ScriptedDialogs.h"

namespace {
template <class T> T takeOr(std::deque<T> &answers, T fallback)
{
    if (answers.empty())
        return fallback;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
} // namespace

void ScriptedDialogs::message(const QString &text, const QString &caption)
{
    m_calls.push_back({Kind::Message, text, caption});
}

void ScriptedDialogs::error(const QString &text)
{
    m_calls.push_back({Kind::Error, text, QString()});
}

QString ScriptedDialogs::input(const QString &caption, const QString &prompt, const QString &initial)
{
    m_calls.push_back({Kind::Input, prompt, caption});
    return takeOr(m_inputs, initial);
}

bool ScriptedDialogs::question(const QString &text, const QString &caption)
{
    m_calls.push_back({Kind::Question, text, caption});
    return takeOr(m_questions, false);
}

QString ScriptedDialogs::saveFile(const SaveRequest &request)
{
    m_calls.push_back({Kind::SaveFile, request.title, request.folder});
    return takeOr(m_saves, QString());
}

int ScriptedDialogs::choice(const QString &text, const QString &caption, const QStringList &buttons, bool isError)
{
    m_calls.push_back({isError ? Kind::Error : Kind::Choice, text, caption, buttons});
    return takeOr(m_choices, -1);
}

void ScriptedDialogs::showFolder(const QString &folder)
{
    m_calls.push_back({Kind::ShowFolder, folder, QString()});
}
