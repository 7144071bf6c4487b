/*
 * Creates the label through the registry and makes its text plain, so markup in the text is shown
 * as it is written.
 */
#include "widgets/Label.h"

QLabel *createLabel(ComponentRegistry &components, QWidget *parent, const QString &name, const QString &text,
                    const QRect &geometry, int tag)
{
    auto *label = components.create<QLabel>(parent, name, ComponentKind::Label, geometry, tag);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}
