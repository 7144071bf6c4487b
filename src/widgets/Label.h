// Labels as the windows use them: plain text (a language file's text is never markup),
// named, placed and registered in one call.
#pragma once

#include "widgets/ComponentRegistry.h"

#include <QLabel>

QLabel *createLabel(ComponentRegistry &components, QWidget *parent, const QString &name, const QString &text,
                    const QRect &geometry, int tag = 0);
