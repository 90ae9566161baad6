/*
 * Looks up element Z's window geometry in the compiled table, where element Z sits at index Z - 1.
 */
#include "detail_window/detail_window_layout.h"

#include "detail_window/detail_window_layout_p.h"

namespace detail_window {

const DetailWindowLayout &LayoutByAtomicNumber(int atomicNumber)
{
    return detail::kLayouts[atomicNumber - 1];
}

} // namespace detail_window
