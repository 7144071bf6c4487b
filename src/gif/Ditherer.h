// Mapping true-colour pixels to a palette with serpentine Floyd–Steinberg error diffusion,
// in exact integer arithmetic: rows alternate direction and each channel's error is spread
// 7/16 ahead, 3/16, 5/16 and 1/16 to the row below.
#pragma once

#include "gif/ColorLookup.h"

#include <vector>

class TDitherEngine {
public:
    TDitherEngine(int width, TSlowColorLookup &lookup) : m_lookup(lookup), m_width(width) {}
    virtual ~TDitherEngine() = default;

    // Maps the pixel at the current column and moves the column one step in the row's direction.
    virtual int dither(int red, int green, int blue) = 0;
    virtual void nextLine() = 0;

    int column() const { return m_column; }
    int direction() const { return m_direction; }

protected:
    TSlowColorLookup &m_lookup;
    int m_width;
    int m_direction = 1;
    int m_column = 0;
};

class TFloydSteinbergDitherer : public TDitherEngine {
public:
    TFloydSteinbergDitherer(int width, TSlowColorLookup &lookup);

    int dither(int red, int green, int blue) override;
    void nextLine() override;

private:
    // Per channel: the errors handed to the next row (width + 2 cells), the error carried
    // along the row, the previous pixel's 1/16 part and the sum waiting for the next cell.
    std::vector<int> m_errors[3];
    int m_pointer = 0;
    int m_current[3] = {};
    int m_below[3] = {};
    int m_belowPrevious[3] = {};
};
