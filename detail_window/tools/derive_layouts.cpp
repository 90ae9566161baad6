// Derives the window layouts that the window design leaves open from each element's text as the
// label lays it out in 宋体 9 pt, and prints the whole table for detail_window_layout.cpp.
// Run once after the texts change (scripts/derive-layouts); the tests prove the result fits.
#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "detail_window/detail_window_layout.h"
#include "shell/shell.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

using detail_window::DetailWindowLayout;

// The rows that the window design fixes.
const std::map<int, DetailWindowLayout> kFixedRows = {
    {1, {4950, 8265, 360, 360, 3375, 8775}}, {2, {3885, 7650, 0, 0, 3855, 9255}},
    {3, {2985, 8280, 0, 0, 2895, 8175}},     {14, {4965, 7935, 0, 0, 4575, 7815}},
    {17, {3570, 7500, 0, 120, 3495, 7215}},  {20, {4185, 8085, 0, 0, 4215, 7695}},
    {29, {4080, 8835, 0, 0, 3975, 8295}},    {31, {4545, 7020, 0, 120, 4455, 6375}},
    {57, {4680, 7815, 0, 0, 3975, 6495}},    {106, {4680, 2835, 0, 0, 4095, 2175}},
};
// Below antimony these share the common width; all from antimony on do.
const std::set<int> kCommonWidthBelowAntimony = {9, 22, 23, 27, 37, 40, 41, 42, 46, 47, 48, 49};
constexpr int kCommonClientWidth = 4680;
constexpr int kWideLabel = 4575;
constexpr int kNarrowLabel = 3975;
constexpr int kNarrowClientWidth = 4080;
// The lanthanides after lanthanum keep its narrow label.
const std::set<int> kNarrowLabelInCommonWidth = {58, 59, 60};
constexpr int kPitch = detail_window::kLinePitchTwips;
// Beryllium's label reaches one pixel below its window's client area.
const std::map<int, int> kLabelBelowClient = {{4, 15}};

DetailWindowLayout Derive(int z, int lines)
{
    const bool common = z >= 51 || kCommonWidthBelowAntimony.count(z);
    DetailWindowLayout layout{};
    layout.clientWidth = common ? kCommonClientWidth : kNarrowClientWidth;
    layout.labelWidth = common && !kNarrowLabelInCommonWidth.count(z) ? kWideLabel : kNarrowLabel;
    // Two lines to spare and half a line more, so that the last line never touches the edge.
    layout.labelHeight = std::max(2175, (lines + 2) * kPitch + kPitch / 2);
    layout.clientHeight = std::clamp(layout.labelHeight + 2 * kPitch, 2835, 8835);
    if (kLabelBelowClient.count(z))
        layout.labelHeight = layout.clientHeight + kLabelBelowClient.at(z);
    return layout;
}

} // namespace

int main(int argc, char **argv)
{
    shell::PrepareRuntime();
    QApplication application(argc, argv);
    shell::ConfigureApplication(application);
    int status = 0;
    for (const auto &entry : catalogue::ElementCatalogue::Entries()) {
        const int z = entry.record.atomicNumber;
        const QString text = QString::fromStdString(catalogue::BuildDetailText(entry.record));
        DetailWindowLayout layout{};
        if (kFixedRows.count(z)) {
            layout = kFixedRows.at(z);
        } else {
            const int width = shell::TwipsToPixels(Derive(z, 0).labelWidth);
            const auto extent =
                detail_window::DetailLabel::MeasureText(text, shell::DefaultFont(), width);
            layout = Derive(z, extent.lines);
            if (std::min(layout.labelHeight, layout.clientHeight) < (extent.lines + 2) * kPitch) {
                std::fprintf(stderr, "element %d: %d lines do not fit\n", z, extent.lines);
                status = 1;
            }
        }
        std::printf("    {%d, %d, %d, %d, %d, %d}, // %d %s\n", layout.clientWidth,
                    layout.clientHeight, layout.labelLeft, layout.labelTop, layout.labelWidth,
                    layout.labelHeight, z, entry.record.symbol.data());
    }
    return status;
}
