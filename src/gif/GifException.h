// The GIF codec's error: every failure of reading, writing or building a GIF image.
#pragma once

#include "base/Error.h"

class GIFException : public AppError {
public:
    using AppError::AppError;
};
