// The request as terms grouped in clauses: numbers joined with their units and read as sizes
// ("12' x 16'") and ratios ("6/12"), every other word replaced by its meaning from the phrase table.
#pragma once

#include "phrase-table.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tc {

enum class QuantityUnit { none, feet, inches, percent, metres, centimetres, millimetres };

struct Quantity {
    double value = 0; // as written; feet and inches together ("8'6\"") are given in feet
    QuantityUnit unit = QuantityUnit::none;
};

struct Term {
    enum class Kind { meaning, quantity, size, ratio };
    Kind kind = Kind::meaning;
    const Meaning* meaning = nullptr; // meanings only
    Quantity a{};                     // quantity; first side of a size; rise of a ratio
    Quantity b{};                     // second side of a size; run of a ratio
    std::size_t begin = 0;            // byte range in the request
    std::size_t end = 0;
    bool used = false; // taken by one reading, so no other reading takes it again

    bool is(Sense s) const { return kind == Kind::meaning && meaning->sense == s; }
};

struct Clause {
    std::vector<Term> terms;
    std::size_t end = 0; // where the clause's text ends in the request (its break, or the end)
};

// Terms one clause keeps; the rest, up to the next break, are dropped. A real clause has under
// twenty, and the readers pair terms within a clause, so this bound keeps any request linear.
inline constexpr std::size_t MAX_CLAUSE_TERMS = 48;

// The clauses of a request, split at the clause breaks of the phrase table. A clause that names
// only walls ("... on the south and east walls") belongs to the clause before it.
std::vector<Clause> readClauses(std::string_view request);

} // namespace tc
