#include "IntervalText.h"

#include "FsrsRounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumeport {

namespace {

struct Unit {
    double seconds;
    const char16_t* name;
    double scale; // 10 to keep one decimal
    double below; // the largest value shown in this unit is just under this
};
constexpr double kDay = 24 * 60 * 60;
constexpr Unit kUnits[] = {
    {60, u"分钟", 1, 60},
    {60 * 60, u"小时", 1, 24},
    {kDay, u"天", 1, 30},
    {30 * kDay, u"个月", 10, 12},
    {365 * kDay, u"年", 10, std::numeric_limits<double>::infinity()},
};

} // namespace

QString intervalText(std::chrono::seconds interval) {
    const double seconds = std::max<double>(static_cast<double>(interval.count()), 60);
    for (const Unit& unit : kUnits) {
        const double value = roundHalfUp(seconds / unit.seconds * unit.scale) / unit.scale;
        if (value < unit.below) return QString::number(value) + QString::fromUtf16(unit.name);
    }
    return {};
}

} // namespace lumeport
