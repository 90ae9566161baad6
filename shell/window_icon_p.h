#pragma once

namespace shell::detail {

/// One size of the window icon: width (= height) and ARGB pixels, row by row.
struct IconImage
{
    int size;
    const unsigned int *pixels;
};

/// Compiled from packaging/icons by icon-pixels.
extern const IconImage kWindowIconImages[];
extern const int kWindowIconImageCount;

} // namespace shell::detail
