// A model's screen size as model.ini stores it ("176-208"), read the way the size fields
// take it: the width is taken before the height is even looked at.
#pragma once

#include <QString>

#include <optional>

struct ModelSize {
    std::optional<int> width;  // set when the text before the first "-" is a decimal integer
    std::optional<int> height; // set when the width is, and the text after the "-" is one too
    QString error;             // the bad-number message when a part failed, else empty

    // Raises the bad-number error, if any, after the caller has put in what did parse.
    void raiseError() const;
};

// An empty value yields nothing at all (no width, no height, no error).
ModelSize parseModelSize(const QString &value);

// "W-H" as a size is stored.
QString formatModelSize(int width, int height);
