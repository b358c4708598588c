#include "opening-placement.h"

#include "shed-walls.h"
#include "site-options.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

// A free stretch of wall, in inches from its start.
struct Stretch {
    double from, to;
    double size() const { return to - from; }
    double middle() const { return (from + to) / 2; }
};

constexpr double SAME_SIZE_IN = 0.1;

// Whether `a` is preferred to `b`, a stretch nearer the wall's start (stretches are offered in wall
// order, so a full tie keeps the earlier one).
bool preferred(const Stretch& a, const Stretch& b, double wallLength) {
    if (std::abs(a.size() - b.size()) > SAME_SIZE_IN) return a.size() > b.size();
    double da = std::abs(a.middle() - wallLength / 2), db = std::abs(b.middle() - wallLength / 2);
    return da > db + 1e-9;
}

} // namespace

std::optional<double> findBestPosition(const ShedConfig& config, std::string_view wall, double widthIn,
                                       std::optional<bool> gable, std::optional<HeightBand> band) {
    const WallOpenings on = openingsOnWall(config, wall, gable, band);
    const double L = on.lengthIn;
    if (!(L > 0)) return std::nullopt;
    std::optional<Stretch> best;
    auto consider = [&](double from, double to) {
        Stretch s{from, to};
        if (s.size() >= widthIn && (!best || preferred(s, *best, L))) best = s;
    };
    double cursor = OPENING_CLEARANCE_IN;
    for (const PlacedOpening& o : on.openings) {
        consider(cursor, o.left - OPENING_CLEARANCE_IN);
        // An opening lying inside an earlier, wider one must not pull the cursor back over it.
        cursor = std::max(cursor, o.right + OPENING_CLEARANCE_IN);
    }
    consider(cursor, L - OPENING_CLEARANCE_IN);
    if (!best) return std::nullopt;
    return best->middle() / L * 100;
}

double gableHeadroom(const ShedConfig& config, double pct, double widthIn) {
    if (!hasGables(config)) return 0;
    const double W = framedWidth(config);
    if (textOr(config, "ROOF_TYPE", "") == "gambrel") {
        // Symmetric about mid-width: the lower slope up to the knee, then the upper to the peak.
        const GambrelSpec g = readGambrel(config);
        const double knee = W / 2 * g.breakFraction;
        auto profile = [&](double x) {
            const double in = std::min(x, W - x);
            return in <= knee ? in * g.lowerPitch / 12
                              : knee * g.lowerPitch / 12 + (in - knee) * g.upperPitch / 12;
        };
        const double x = W * pct / 100, half = widthIn / 24;
        return std::min(profile(std::max(0.0, x - half)), profile(std::min(W, x + half)));
    }
    const double pitch = nonZeroOr(config, "ROOF_PITCH", 5, MAX_PITCH);
    const double r = W * std::clamp(nonZeroOr(config, "RIDGE_POSITION", 0.5), 0.1, 0.9);
    const double peak = pitch / 12 * std::min(r, W - r);
    auto roofLine = [&](double x) { return x <= r ? x / r * peak : peak * (W - x) / (W - r); };
    const double x = W * pct / 100, half = widthIn / 24;
    return std::min(roofLine(std::max(0.0, x - half)), roofLine(std::min(W, x + half)));
}

} // namespace tc
