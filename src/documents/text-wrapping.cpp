/*
 * Breaks text into lines, or shortens it with an ellipsis, by asking the caller's measure whether
 * a candidate fits. Both functions move through the text with nextBoundary, so a cut falls between
 * UTF-8 characters. wrapText keeps one open line, which each word either extends or closes, and
 * pushes the last one after the loop.
 */
#include "text-wrapping.h"

namespace tc {

namespace {

constexpr std::string_view ELLIPSIS = "…";

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the character that starts at `at`.
std::size_t nextBoundary(std::string_view text, std::size_t at) {
    // Steps before testing, so from the last character it returns the text's size, and from the
    // end one more than the size. The inner loop of wrapText stops on that larger value.
    ++at;
    while (at < text.size() && isContinuationByte(text[at])) ++at;
    return at;
}

// Two spaces in a row give an empty word between them: "a  b" becomes "a", "" and "b", and joining
// with single spaces restores both. The result holds at least one word, and its views point into
// `text`.
std::vector<std::string_view> splitAtSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', start)) {
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    words.push_back(text.substr(start));
    return words;
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, double width, FontFace face, double size,
                                  const TextMeasure& measure) {
    const auto fits = [&](std::string_view line) { return measure(line, face, size) <= width; };
    std::vector<std::string> lines;
    std::string current;
    // Tells "no line yet" from an open line that is empty, as after a leading space; testing
    // `current` for emptiness would lose that space.
    bool started = false;
    for (std::string_view word : splitAtSpaces(text)) {
        if (started) {
            std::string candidate = current;
            candidate += ' ';
            candidate += word;
            if (fits(candidate)) {
                current = std::move(candidate);
                continue;
            }
            lines.push_back(std::move(current));
        }
        started = true;
        // The word starts a line; as long as it does not fit and has more than one character, its
        // longest fitting start (one character at least) takes a line of its own.
        while (nextBoundary(word, 0) < word.size() && !fits(word)) {
            // The first character is taken unmeasured, so each pass shortens the word and the loop
            // ends even at width 0.
            std::size_t end = nextBoundary(word, 0);
            for (std::size_t next = nextBoundary(word, end);
                 next <= word.size() && fits(word.substr(0, next)); next = nextBoundary(word, next)) {
                end = next;
            }
            lines.emplace_back(word.substr(0, end));
            word.remove_prefix(end);
        }
        // The rest of a split word stays open, so the next word can still join it.
        current = std::string(word);
    }
    lines.push_back(std::move(current));
    return lines;
}

std::string fitText(std::string_view text, double width, FontFace face, double size,
                    const TextMeasure& measure) {
    if (measure(text, face, size) <= width) return std::string(text);
    std::string best(ELLIPSIS);
    // Stops before the full text, which has already failed to fit, and ends at the first candidate
    // that is too wide.
    for (std::size_t end = nextBoundary(text, 0); end < text.size(); end = nextBoundary(text, end)) {
        std::string_view start = text.substr(0, end);
        while (!start.empty() && start.back() == ' ') start.remove_suffix(1);
        std::string candidate(start);
        candidate += ELLIPSIS;
        if (measure(candidate, face, size) > width) break;
        best = std::move(candidate);
    }
    return best;
}

} // namespace tc
