#include "dashboard/Keyboard.h"

QRectF KeySpot::bounds() const
{
    QRectF united;
    for (const QRectF& rect : rects)
        united = united.isNull() ? rect : united.united(rect);
    return united;
}

namespace KeyboardLayout {

std::vector<KeySpot> build(bool iso)
{
    std::vector<KeySpot> spots;
    struct Key {
        std::optional<int> code;
        double width = 1;
    };
    auto row = [&](double y, double height, const std::vector<Key>& keys) {
        double x = 0;
        for (const Key& key : keys) {
            spots.push_back({int(spots.size()), key.code, {QRectF(x, y, key.width, height)}});
            x += key.width;
        }
    };
    row(0, 0.6, {{53, 1.5}, {122}, {120}, {99}, {118}, {96}, {97}, {98}, {100}, {101}, {109}, {103}, {111},
                 {std::nullopt, 1.5}});
    row(0.6, 1, {{iso ? 10 : 50}, {18}, {19}, {20}, {21}, {23}, {22}, {26}, {28}, {25}, {29}, {27}, {24}, {51, 2}});
    std::vector<Key> top{{48, 1.5}, {12}, {13}, {14}, {15}, {17}, {16}, {32}, {34}, {31}, {35}, {33}, {30}};
    if (!iso)
        top.push_back({42, 1.5});
    row(1.6, 1, top);
    std::vector<Key> home{{57, 1.75}, {0}, {1}, {2}, {3}, {5}, {4}, {38}, {40}, {37}, {41}, {39}};
    home.push_back(iso ? Key{42} : Key{36, 2.25});
    row(2.6, 1, home);
    if (iso)
        spots.push_back({int(spots.size()), 36, {QRectF(13.5, 1.6, 1.5, 1.0), QRectF(13.75, 1.6, 1.25, 2.0)}});
    std::vector<Key> bottom;
    if (iso)
        bottom = {{56, 1.25}, {50}};
    else
        bottom = {{56, 2.25}};
    for (int code : {6, 7, 8, 9, 11, 45, 46, 43, 47, 44})
        bottom.push_back({code});
    bottom.push_back({60, 2.75});
    row(3.6, 1, bottom);
    row(4.6, 1, {{63}, {59}, {58}, {55, 1.25}, {49, 5.5}, {54, 1.25}, {61}});
    const std::pair<int, QPointF> arrows[] = {{123, {12, 5.1}}, {126, {13, 4.6}}, {125, {13, 5.1}}, {124, {14, 5.1}}};
    for (const auto& [code, at] : arrows)
        spots.push_back({int(spots.size()), code, {QRectF(at, QSizeF(1, 0.5))}});
    return spots;
}

const std::vector<KeySpot>& ansi()
{
    static const std::vector<KeySpot> spots = build(false);
    return spots;
}

const std::vector<KeySpot>& iso()
{
    static const std::vector<KeySpot> spots = build(true);
    return spots;
}

} // namespace KeyboardLayout
