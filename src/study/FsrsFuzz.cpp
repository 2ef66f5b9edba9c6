#include "FsrsFuzz.h"

#include "FsrsRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumeport {

namespace {

// How far an interval may move: a day, plus a share of the part of the interval that falls in
// each band (15% of days 2.5–7, 10% of days 7–20, 5% beyond).
struct FuzzBand {
    double start;
    double end;
    double share;
};
constexpr FuzzBand kFuzzBands[] = {
    {2.5, 7, 0.15},
    {7, 20, 0.1},
    {20, std::numeric_limits<double>::infinity(), 0.05},
};

// The generator's arithmetic is a script's: doubles throughout, with the unsigned 32-bit
// truncation of `>>> 0` and the signed one of `| 0`. Both only ever see values in range here.
double toUint32(double x) {
    return static_cast<double>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(x)));
}

constexpr double kTwoToThe32 = 4294967296.0;
constexpr double kTwoToTheMinus32 = 2.3283064365386963e-10;

// Alea's string hash. One hash is fed several strings in turn and keeps its state between them.
class Mash {
public:
    double operator()(std::string_view text) {
        for (const char c : text) {
            n += static_cast<unsigned char>(c);
            double h = 0.02519603282416938 * n;
            n = toUint32(h);
            h -= n;
            h *= n;
            n = toUint32(h);
            h -= n;
            n += h * kTwoToThe32;
        }
        return toUint32(n) * kTwoToTheMinus32;
    }

private:
    double n = 4022871197.0;
};

double firstAleaNumber(std::string_view seed) {
    Mash mash;
    double s[3] = {mash(" "), mash(" "), mash(" ")};
    for (double& part : s) {
        part -= mash(seed);
        if (part < 0) part += 1;
    }
    const double carry = 1;
    const double t = 2091639 * s[0] + carry * kTwoToTheMinus32;
    return t - static_cast<double>(static_cast<std::int32_t>(t));
}

// A number as a script's String(x) writes it: the fewest digits that read back as the same
// double, plainly from 1e-6 up to 1e21 and with an exponent outside that.
std::string scriptNumberText(double x) {
    if (std::isnan(x)) return "NaN";
    if (x == 0) return "0";
    const std::string sign = x < 0 ? "-" : "";
    if (std::isinf(x)) return sign + "Infinity";
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific);
    const std::string_view text(buffer, written.ptr - buffer);
    const auto exponentAt = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, exponentAt))
        if (c != '.') digits += c;
    int exponent = 0;
    const auto exponentText = text.substr(exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // The decimal point goes after `point` digits.
    const int point = exponent + 1;
    const int count = static_cast<int>(digits.size());
    if (count <= point && point <= 21) return sign + digits + std::string(point - count, '0');
    if (0 < point && point <= 21)
        return sign + digits.substr(0, point) + "." + digits.substr(point);
    if (-6 < point && point <= 0) return sign + "0." + std::string(-point, '0') + digits;
    const std::string mantissa = count == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return sign + mantissa + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

} // namespace

FuzzRange fuzzRange(double intervalDays, int elapsedDays, int maximumInterval) {
    double delta = 1;
    for (const FuzzBand& band : kFuzzBands)
        delta += band.share * std::max(std::min(intervalDays, band.end) - band.start, 0.0);
    const double interval = std::min(intervalDays, static_cast<double>(maximumInterval));
    double shortest = std::max(2.0, roundHalfUp(interval - delta));
    const double longest = std::min(roundHalfUp(interval + delta), double(maximumInterval));
    if (interval > elapsedDays) shortest = std::max(shortest, elapsedDays + 1.0);
    shortest = std::min(shortest, longest);
    return {static_cast<int>(shortest), static_cast<int>(longest)};
}

std::string fuzzSeed(Instant reviewTime, int reps, double difficultyTimesStability) {
    return std::to_string(reviewTime.time_since_epoch().count()) + "_" + std::to_string(reps) +
           "_" + scriptNumberText(difficultyTimesStability);
}

double fuzzFactor(std::string_view seed) {
    return firstAleaNumber(seed);
}

int fuzzedInterval(double intervalDays, int elapsedDays, int maximumInterval, double factor) {
    const FuzzRange range = fuzzRange(intervalDays, elapsedDays, maximumInterval);
    const int span = range.longest - range.shortest + 1;
    return static_cast<int>(std::floor(factor * span + range.shortest));
}

} // namespace lumeport
