/*
 * Answers whether the current design carries a given snow load, in one short text and with an
 * empty config. A request without the word snow or without a number in a pressure unit gets no
 * answer, which leaves it open to other readings. Otherwise the load goes to checkStructure, and
 * the answer names the worst failing check or says how many members are near their limit.
 */
#include "structure-question.h"

#include "check-texts.h"
#include "json-text.h"
#include "request-words.h"
#include "structure-checks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace tc {

namespace {

// The first number directly followed by a pressure unit ("40 psf", "40psf", "40 pounds", "40 lb").
std::optional<double> snowPressure(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Starts only at the first digit of a run, so "140 psf" is not tried again as 40. Numbers
        // without a pressure unit are passed over: in "12x16 with 40 psf" the result is 40.
        if (!std::isdigit(static_cast<unsigned char>(text[i])) ||
            (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]))))
            continue;
        double value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // A number that does not fit a double is skipped like one without a unit.
        if (ec != std::errc()) continue;
        std::size_t at = std::size_t(end - text.data());
        while (at < text.size() && text[at] == ' ') ++at;
        for (std::string_view unit : {"psf", "pounds", "lbs", "lb", "#"})
            if (text.compare(at, unit.size(), unit) == 0) return value;
    }
    return std::nullopt;
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::optional<ParsedDesignRequest> answerStructureQuestion(std::string_view request,
                                                           const ShedConfig& current) {
    const std::string text = lowered(request);
    if (text.find("snow") == std::string::npos) return std::nullopt;
    std::optional<double> psf = snowPressure(text);
    if (!psf) return std::nullopt;
    // Loads beyond the limit are turned down before any check is run.
    if (*psf > MAX_LOAD_PSF)
        return ParsedDesignRequest{Json::object(), "No shed frame is checked for " + jsNumberText(*psf) +
                                                       " psf of snow: try a ground snow load up to " +
                                                       jsNumberText(MAX_LOAD_PSF) + " psf."};
    StructureLoads loads;
    loads.groundSnowPsf = *psf;
    const std::vector<MemberCheck> checks = checkStructure(current, loads);
    // These point into `checks`, which must stay alive and unchanged until the answer is built.
    std::vector<const MemberCheck*> failing, warned;
    for (const MemberCheck& c : checks) (c.verdict == Verdict::fail ? failing : warned).push_back(&c);
    // The loop put every check that did not fail in here, the passing ones included; only the
    // warnings may be counted.
    std::erase_if(warned, [](const MemberCheck* c) { return c->verdict != Verdict::warning; });
    const std::string at = "At " + jsNumberText(*psf) + " psf of ground snow";
    std::string answer;
    if (failing.empty()) {
        answer =
            at + " the framing holds: every check passes" +
            (warned.empty() ? "" : ", " + plural(warned.size(), "member", "members") + " near the limit") +
            ".";
    } else {
        // Needs at least one failing check, which this branch guarantees. The highest ratio is the
        // worst.
        const MemberCheck& worst = **std::max_element(failing.begin(), failing.end(),
                                                      [](auto* a, auto* b) { return a->ratio < b->ratio; });
        answer = at +
                 " it will not hold as designed: " + plural(failing.size(), "check fails", "checks fail") +
                 ", worst " + checkTitle(worst, current) + " (" + checkShareText(worst) + ")";
        // A check may have no fix to offer, and then the sentence simply ends.
        answer += worst.fix ? "; " + worst.fix->text + " would fix that." : ".";
    }
    answer += " Guidance only: local codes govern.";
    return ParsedDesignRequest{Json::object(), std::move(answer)};
}

} // namespace tc
