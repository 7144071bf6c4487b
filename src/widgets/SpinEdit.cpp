#include "widgets/SpinEdit.h"

#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void SpinEdit::setMaxLength(int digits)
{
    lineEdit()->setMaxLength(digits);
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-"))
        return QValidator::Intermediate;
    bool ok = false;
    text.toLongLong(&ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

// An empty or unreadable text goes back to the current value.
void SpinEdit::fixup(QString &input) const
{
    input = QString::number(value());
}

int SpinEdit::valueFromText(const QString &text) const
{
    bool ok = false;
    const qlonglong typed = text.trimmed().toLongLong(&ok);
    return ok ? int(std::clamp<qlonglong>(typed, minimum(), maximum())) : value();
}
