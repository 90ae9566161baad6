/*
 * Reads, splits and writes the text form of the layout table. ParseLayoutTable turns each line
 * that is not blank and not a comment into a LayoutRow, and stops at the first bad line, putting
 * that line's number in `error`. LayoutTableHeader returns the run of '#' lines at the top.
 * FormatLayoutTable writes that header back, followed by one fixed-width line per row, so parsing
 * a table and then formatting it keeps the header and realigns the rows.
 */
#include "detail_window/layout_table/layout_table.h"

#include "shell/twips.h"

#include <cstdio>
#include <sstream>

namespace detail_window::layout_table {

namespace {

// The only word allowed after the six numbers; its presence sets LayoutRow::fixed.
constexpr std::string_view kFixedMark = "fixed";

} // namespace

std::optional<std::vector<LayoutRow>> ParseLayoutTable(std::string_view text, std::string &error)
{
    std::vector<LayoutRow> rows;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string &what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // Comment and blank lines are skipped anywhere in the text, not only at the top, but they
        // still advance lineNumber.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        LayoutRow row;
        DetailWindowLayout &l = row.layout;
        // The symbol is read as one token without spaces; a missing or non-numeric field makes the
        // extraction fail, so a line with fewer than eight fields stops the parse.
        if (!(fields >> row.atomicNumber >> row.symbol >> l.clientWidth >> l.clientHeight >>
              l.labelLeft >> l.labelTop >> l.labelWidth >> l.labelHeight))
            return fail("a row is Z, symbol and six numbers");
        std::string mark;
        if (fields >> mark) {
            if (mark != kFixedMark)
                return fail("the only mark after the numbers is \"fixed\"");
            row.fixed = true;
        }
        // A token after the mark is an error; when no mark was read, this second read simply fails
        // again and passes.
        if (fields >> mark)
            return fail("nothing follows the mark");
        for (const int value : {l.clientWidth, l.clientHeight, l.labelLeft, l.labelTop,
                                l.labelWidth, l.labelHeight}) {
            // With 15 twips a pixel, as the message states, 2175 passes (145 px) and 2170 fails;
            // negative values are refused as well.
            if (value < 0 || value % shell::kTwipsPerPixel != 0)
                return fail("every value is a whole number of pixels, a multiple of 15 twips");
        }
        // Offsets may be 0, which puts the label on the client area's left or top edge; widths and
        // heights may not.
        if (l.clientWidth == 0 || l.clientHeight == 0 || l.labelWidth == 0 || l.labelHeight == 0)
            return fail("every size is above 0");
        // Only the step from the previous row is checked, so the first row may start at any
        // number, while a repeat or a skip fails, e.g. 5 after 3.
        if (!rows.empty() && row.atomicNumber != rows.back().atomicNumber + 1)
            return fail("rows follow the atomic numbers without a gap");
        rows.push_back(std::move(row));
    }
    // Text holding only comments or blank lines gives an empty vector, not nullopt.
    return rows;
}

std::string_view LayoutTableHeader(std::string_view text)
{
    std::size_t end = 0;
    // The header ends at the first line that does not start with '#', so a blank line ends it; for
    // "# a\n# b\n  1 H ..." it is "# a\n# b\n", and a final comment line with no newline is taken
    // whole.
    while (end < text.size() && text[end] == '#') {
        const std::size_t newline = text.find('\n', end);
        end = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    return text.substr(0, end);
}

std::string FormatLayoutTable(std::string_view header, const std::vector<LayoutRow> &rows)
{
    std::string out(header);
    for (const LayoutRow &row : rows) {
        const DetailWindowLayout &l = row.layout;
        // Right-aligned numbers and a symbol padded to two characters keep the columns lined up,
        // e.g. Z 1 with "H" begins "  1 H ".
        char line[128];
        std::snprintf(line, sizeof line, "%3d %-2s %5d %5d %4d %4d %5d %5d%s\n", row.atomicNumber,
                      row.symbol.c_str(), l.clientWidth, l.clientHeight, l.labelLeft, l.labelTop,
                      l.labelWidth, l.labelHeight, row.fixed ? " fixed" : "");
        out += line;
    }
    return out;
}

} // namespace detail_window::layout_table
