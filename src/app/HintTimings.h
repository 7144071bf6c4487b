// Hints for the whole program: shown 100 ms after the pointer comes to rest on a control,
// and kept (999999 ms) for as long as it rests there.
#pragma once

#include <QProxyStyle>

class HintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// Installs the style and the hint display time on the application.
void installHintTimings();
