// Controls without a caption of their own (pictures used as buttons, lists, spin boxes, buttons
// that show only an icon) that a screen reader still names. The name is to them what a caption
// is to a button: a text of the language files under the control's own name as key, written
// by the language template.
#pragma once

class QObject;
class QString;
class QWidget;

namespace NamedControl {

// Gives the control the name screen readers read for it, and with it its keys in language files.
void setName(QWidget *control, const QString &name);
// Whether the control was given a name; a control never given one has no keys.
bool isNamed(const QObject *object);

// A button whose caption is a sign ("<=", "+"): screen readers read its hint instead, now and
// whenever a language file changes the hint. The sign stays its caption in the language files.
void nameByHint(QWidget *button);

} // namespace NamedControl
