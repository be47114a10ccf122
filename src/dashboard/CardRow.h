#pragma once
// How the three cards under the header share the content's width: in one row while the summary
// keeps its room beside the goal and all-time cards, else in two, the summary across the top and
// the other two halving the row beneath it.
namespace CardRow {

inline constexpr int spacing = 16;
inline constexpr int sideLeast = 310;    // the goal and all-time cards' own width
inline constexpr int summaryLeast = 440; // the summary's three columns, each number and line whole

struct Shape {
    bool stacked = false;
    int side = sideLeast;  // the goal and all-time cards' width
};

// The goal and all-time cards' width in one row of three `row` wide: their own 310 until the
// summary beside them grows past its share; from there on all three grow together.
constexpr int sideWidth(int row)
{
    const int share = (row - 2 * spacing) / 3 - 60;  // even thirds less a little: the summary stays the widest
    return share > sideLeast ? share : sideLeast;
}

// `summary` is the least the summary needs, more than its own 440 where a language's captions
// take more.
constexpr Shape of(int row, int summary = summaryLeast)
{
    if (row >= (summary > summaryLeast ? summary : summaryLeast) + 2 * (sideLeast + spacing))
        return {false, sideWidth(row)};
    const int half = (row - spacing) / 2;
    return {true, half > 0 ? half : 0};
}

} // namespace CardRow
