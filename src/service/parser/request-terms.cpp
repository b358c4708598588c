/*
 * Turns the words of a request into clauses of terms that carry values and byte ranges.
 * readClauses walks the words once from left to right and tries a number first, as a ratio, a
 * quantity or a size, and then a phrase of the table. Terms gather in one open clause, which
 * closeClause ends at each break and at the end of the request. There the clause is either added
 * to the list or, when it only completes the clause before it, merged into that one.
 */
#include "request-terms.h"

#include "request-words.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

namespace tc {

namespace {

// Lets a caller go on reading after a number without knowing how many words it took.
struct NumberAt {
    double value;
    std::size_t next; // the word after the number
};

// A number written in digits or as a number word ("twelve").
std::optional<NumberAt> numberAt(std::span<const RequestWord> words, std::size_t i) {
    // Callers pass the index after what they have just read, which may be one past the last word.
    if (i >= words.size()) return std::nullopt;
    if (words[i].kind == RequestWord::Kind::number) return NumberAt{words[i].value, i + 1};
    PhraseMatch m = matchPhrase(words, i);
    if (m.meaning && m.meaning->sense == Sense::numberWord)
        return NumberAt{double(m.meaning->arg), i + m.length};
    return std::nullopt;
}

// Sets `length` even when the word has no meaning, so callers use it only together with a returned
// sense. Past the end it is left as it was.
std::optional<Sense> senseAt(std::span<const RequestWord> words, std::size_t i, std::size_t& length) {
    if (i >= words.size()) return std::nullopt;
    PhraseMatch m = matchPhrase(words, i);
    length = m.length;
    return m.meaning ? std::optional<Sense>(m.meaning->sense) : std::nullopt;
}

// A number with its unit: 12, 12', 12 ft, 8'6", 40%.
std::optional<Quantity> quantityAt(std::span<const RequestWord> words, std::size_t& i) {
    std::optional<NumberAt> number = numberAt(words, i);
    if (!number) return std::nullopt;
    Quantity q{number->value, QuantityUnit::none};
    i = number->next;
    std::size_t length = 0;
    std::optional<Sense> unit = senseAt(words, i, length);
    if (unit == Sense::feet) {
        q.unit = QuantityUnit::feet;
        i += length;
        // Feet and inches: 8'6" or 8 ft 6 in.
        if (std::optional<NumberAt> inches = numberAt(words, i)) {
            // The second number counts as inches only with its own unit: 8'6" becomes 8 + 6 / 12 =
            // 8.5 feet. In "8 ft 2 windows" `i` stays before the 2, which is then read as a term
            // of its own.
            std::size_t inchLength = 0;
            if (senseAt(words, inches->next, inchLength) == Sense::inches) {
                q.value += inches->value / 12;
                i = inches->next + inchLength;
            }
        }
    } else if (unit == Sense::inches) {
        q.unit = QuantityUnit::inches;
        i += length;
    } else if (unit == Sense::metric) {
        // senseAt gives back the sense alone, so the phrase is matched again for its arg. The same
        // position has just matched, so the meaning is not null. The value stays as written and
        // only the unit records the scale.
        const int millimetres = matchPhrase(words, i).meaning->arg;
        q.unit = millimetres == 1000 ? QuantityUnit::metres
                 : millimetres == 10 ? QuantityUnit::centimetres
                                     : QuantityUnit::millimetres;
        i += length;
    } else if (unit == Sense::percent) {
        q.unit = QuantityUnit::percent;
        i += length;
    }
    // Without a unit word `i` stands right after the number and the unit stays `none`, for the
    // reader of the clause to settle.
    return q;
}

// True when a clause names only walls and words that say nothing on their own.
bool onlyWalls(const Clause& clause) {
    bool wall = false;
    for (const Term& t : clause.terms) {
        if (t.is(Sense::wall) || t.is(Sense::sideWalls) || t.is(Sense::allWalls)) {
            wall = true;
            continue;
        }
        if (!(t.is(Sense::wallNoun) || t.is(Sense::definite) || t.is(Sense::toValue) || t.is(Sense::wallEnd)))
            return false;
    }
    // At least one wall must be named: "the walls" alone gives false and stays a clause of its
    // own.
    return wall;
}

// True when a clause is only a size ("6 feet wide", "7 ft tall") and the clause before names a
// door or window: "a double door on the front, 6 feet wide" sizes the door, not the shed.
bool sizesOpeningBefore(const std::vector<Clause>& clauses, const Clause& clause) {
    // The test for an empty list comes first because back() needs an element.
    if (clauses.empty() || std::none_of(clauses.back().terms.begin(), clauses.back().terms.end(),
                                        [](const Term& t) { return t.is(Sense::opening); }))
        return false;
    bool size = false;
    for (const Term& t : clause.terms) {
        if (t.kind == Term::Kind::quantity || t.kind == Term::Kind::size) continue;
        const bool adjective = t.is(Sense::property) && t.meaning->adjective &&
                               (t.meaning->arg == static_cast<int>(Property::width) ||
                                t.meaning->arg == static_cast<int>(Property::wallHeight));
        // Depth is not accepted here, so a clause that gives a length stays separate even after a
        // door.
        if (!adjective) return false;
        size = true;
    }
    // Numbers alone are not enough: "6 feet" without "wide" or "tall" gives false.
    return size;
}

// Ends the open clause at byte `end` and leaves `open` empty for the next one. A clause without
// terms, as between a comma and an "and" after it, is dropped.
void closeClause(std::vector<Clause>& clauses, Clause& open, std::size_t end) {
    open.end = end;
    if (!open.terms.empty()) {
        // The clause before may itself be the result of a merge, so a list of walls such as
        // "south, east and west" gathers in one clause. A clause of walls that opens the request
        // has nothing to join and stays on its own.
        if (!clauses.empty() && (onlyWalls(open) || sizesOpeningBefore(clauses, open))) {
            Clause& previous = clauses.back();
            // A merge keeps to the term limit too: with 45 terms in the previous clause there is
            // room for 3, and the rest of the open clause is lost.
            const std::size_t room = MAX_CLAUSE_TERMS - std::min(MAX_CLAUSE_TERMS, previous.terms.size());
            previous.terms.insert(previous.terms.end(), open.terms.begin(),
                                  open.terms.begin() +
                                      static_cast<std::ptrdiff_t>(std::min(room, open.terms.size())));
            previous.end = open.end;
        } else {
            clauses.push_back(std::move(open));
        }
    }
    // The clause may have been moved from, so a new one is assigned rather than relying on what
    // the move left.
    open = Clause{};
}

} // namespace

std::vector<Clause> readClauses(std::string_view request) {
    // The words view into this string, so it must live as long as they are read. Terms keep
    // offsets, not text, and can outlast it.
    std::string lowered;
    const std::vector<RequestWord> words = splitRequest(request, lowered);
    std::vector<Clause> clauses;
    Clause open;
    std::size_t i = 0;
    while (i < words.size()) {
        const std::size_t begin = words[i].begin;
        std::size_t at = i;
        if (std::optional<NumberAt> first = numberAt(words, at)) {
            // A ratio: 6/12, 6:12, 6 in 12.
            const std::size_t after = first->next;
            if (after < words.size() &&
                (words[after].text == "/" || words[after].text == ":" || words[after].text == "in")) {
                std::optional<NumberAt> run = numberAt(words, after + 1);
                // "in" is also the unit inches, so it joins a ratio only before 12: "6 in 12" is a
                // ratio, while "30 in 2" goes on as 30 inches. This test must come before
                // quantityAt, which would take the "in".
                if (run && (words[after].text != "in" || run->value == 12)) {
                    Term t{Term::Kind::ratio};
                    t.a = {first->value};
                    t.b = {run->value};
                    t.begin = begin;
                    t.end = words[run->next - 1].end;
                    if (open.terms.size() < MAX_CLAUSE_TERMS) open.terms.push_back(t);
                    i = run->next;
                    continue;
                }
            }
            // numberAt succeeded at this word, so `a` has a value, and `at` moves past the number
            // and its unit.
            std::optional<Quantity> a = quantityAt(words, at);
            Term t{Term::Kind::quantity};
            t.a = *a;
            // A size: 12x16, 12' x 16', 12 by 16.
            std::size_t length = 0;
            std::optional<Sense> joint = senseAt(words, at, length);
            if (joint == Sense::times || joint == Sense::by) {
                // A copy, so that `at` stays on the joint when no number follows: in "12 by the
                // door" the 12 remains a quantity and "by" is read in the next round.
                std::size_t second = at + length;
                if (std::optional<Quantity> b = quantityAt(words, second)) {
                    t.kind = Term::Kind::size;
                    t.b = *b;
                    // "12 x 16 ft" gives both sides in feet. A unit on the first side only is not
                    // passed to the second.
                    if (t.a.unit == QuantityUnit::none) t.a.unit = t.b.unit;
                    at = second;
                }
            }
            t.begin = begin;
            t.end = words[at - 1].end;
            // A term over the limit is dropped, but `i` still moves on, so its words are not read
            // again as something else.
            if (open.terms.size() < MAX_CLAUSE_TERMS) open.terms.push_back(t);
            i = at;
            continue;
        }
        PhraseMatch m = matchPhrase(words, i);
        if (m.meaning) {
            if (m.meaning->sense == Sense::clauseBreak) {
                // The clause ends where its break begins, so its text leaves the break out.
                closeClause(clauses, open, begin);
            } else if (m.meaning->sense != Sense::filler) {
                Term t{Term::Kind::meaning, m.meaning};
                t.begin = begin;
                t.end = words[i + m.length - 1].end;
                if (open.terms.size() < MAX_CLAUSE_TERMS) open.terms.push_back(t);
            }
        }
        // Unknown and filler words leave no term. The length is at least 1, so the loop moves
        // forward.
        i += m.length;
    }
    closeClause(clauses, open, request.size());
    return clauses;
}

} // namespace tc
