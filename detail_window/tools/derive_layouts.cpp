// Measures each element's detail text as the label lays it out in 宋体 9 pt and rewrites the
// heights in layouts.txt so that the whole text shows with two lines to spare (see the comment
// at the top of that file). Run after the element records change: scripts/derive-layouts.
#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "detail_window/layout_table/layout_table.h"
#include "shell/shell.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

using detail_window::DetailWindowLayout;
using detail_window::layout_table::LayoutRow;

constexpr int kPitch = detail_window::kLinePitchTwips;
constexpr int kSmallestLabelHeight = 2175;
constexpr int kSmallestClientHeight = 2835;

// The text's lines, measured at the label's width.
int LinesOf(const catalogue::ElementRecord &record, const DetailWindowLayout &layout)
{
    const QString text = QString::fromStdString(catalogue::BuildDetailText(record));
    return detail_window::DetailLabel::MeasureText(text, shell::DefaultFont(),
                                                   shell::TwipsToPixels(layout.labelWidth))
        .lines;
}

// The height the text leaves in view: the part of the label inside the client area.
int VisibleHeight(const DetailWindowLayout &l)
{
    return std::min(l.labelTop + l.labelHeight, l.clientHeight) - l.labelTop;
}

// Grows or shrinks a row to its text: two lines to spare and half a line more, so that the last
// line never touches the edge; the client area keeps its margin below the label.
DetailWindowLayout Derived(DetailWindowLayout layout, int lines)
{
    const int margin = layout.clientHeight - layout.labelHeight;
    layout.labelHeight = std::max(kSmallestLabelHeight, (lines + 2) * kPitch + kPitch / 2);
    layout.clientHeight = std::max(kSmallestClientHeight, layout.labelHeight + margin);
    return layout;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: derive-layouts PATH-TO/layouts.txt\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    shell::PrepareRuntime();
    QApplication application(argc, argv);
    shell::ConfigureApplication(application);

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::string text = in.readAll().toStdString();
    std::string error;
    auto rows = detail_window::layout_table::ParseLayoutTable(text, error);
    if (!rows) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::vector<LayoutRow> derived;
    for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
        const int z = entry.record.atomicNumber;
        LayoutRow row;
        if (z <= int(rows->size())) {
            row = (*rows)[z - 1];
        } else {
            row = derived.back(); // a new element takes the widths of the one before
            row.atomicNumber = z;
            row.fixed = false;
            row.layout.clientHeight = row.layout.labelHeight + 2 * kPitch;
        }
        row.symbol = std::string(entry.record.symbol);
        const int lines = LinesOf(entry.record, row.layout);
        if (!row.fixed) {
            row.layout = Derived(row.layout, lines);
        } else if (VisibleHeight(row.layout) < (lines + 2) * kPitch) {
            const DetailWindowLayout grown = Derived(row.layout, lines);
            std::fprintf(stderr, "%s: the design's row grows to fit %d lines\n", row.symbol.c_str(),
                         lines);
            row.layout.clientHeight += grown.labelHeight - row.layout.labelHeight;
            row.layout.labelHeight = grown.labelHeight;
        }
        derived.push_back(row);
    }

    QSaveFile out(path);
    const std::string table = detail_window::layout_table::FormatLayoutTable(
        detail_window::layout_table::LayoutTableHeader(text), derived);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(table.data(), qint64(table.size())) != qint64(table.size()) || !out.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
