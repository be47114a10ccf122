#include "watchers/ScreenDimmer.h"

std::optional<ScreenDimmer::Report> ScreenDimmer::update(const QDateTime&, bool, bool)
{
    return std::nullopt;
}
