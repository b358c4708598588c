/*
 * Turns numbers and whole records into text. The number writers deal with NaN, infinities and zero
 * first, because shortestDigits needs a finite, non-zero magnitude; its digits and decimal
 * position are then laid out with or without an exponent. Fixed decimals take another road and
 * round on printed decimal text. toJsonText walks a record recursively, appends to one string and
 * sends its finite numbers through jsNumberText.
 */
#include "json-text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tc {

namespace {

// The shortest digits d1 d2 ... dk that read back to a finite, non-zero magnitude, and the power n
// with magnitude = 0.d1d2...dk × 10^n.
struct ShortestDigits {
    // Carries no trailing zeros, since they are not part of the shortest form: 1500 is \"15\" with
    // n = 4.
    std::string digits;
    int n;
};

// 1234.5 prints as \"1.2345e+03\". The digits around the point join to \"12345\", and the exponent
// 3 becomes n = 4 because the point now stands before the first digit.
ShortestDigits shortestDigits(double magnitude) {
    char buf[32]; // "d.ddddddddddddddddde+ddd" at most
    const char* begin = buf;
    const char* end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific).ptr;
    const char* e = std::find(begin, end, 'e');
    ShortestDigits d;
    d.digits.push_back(buf[0]);
    // A single digit is printed without a point, as in \"5e+00\", and then there is nothing more
    // to append.
    if (e - begin > 2) d.digits.append(begin + 2, e);
    // from_chars reads a minus sign but rejects a plus, so only the plus is stepped over.
    const char* exponentStart = e + 1 + (e[1] == '+');
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    d.n = exponent + 1;
    return d;
}

// digits × 10^(n − k) in plain decimal: no exponent, no trailing zeros after a point.
void appendPlain(std::string& out, const ShortestDigits& d) {
    const int k = static_cast<int>(d.digits.size());
    // Whole numbers: \"15\" with n = 4 is padded with two zeros to \"1500\".
    if (d.n >= k) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.n - k), '0');
    } else if (d.n > 0) {
        // The point falls inside the digits: \"12345\" with n = 4 gives \"1234.5\".
        out.append(d.digits, 0, static_cast<std::size_t>(d.n));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.n));
    } else {
        // Below 0.1 the gap is filled with -n zeros: 0.0015 has the digits \"15\" and n = -2,
        // which gives \"0.\", \"00\" and \"15\".
        out += "0.";
        out.append(static_cast<std::size_t>(-d.n), '0');
        out += d.digits;
    }
}

// The text of NaN, the infinities and zero (either sign), or nothing for any other value.
const char* specialNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    return nullptr;
}

} // namespace

std::string jsNumberText(double value) {
    if (const char* special = specialNumberText(value)) return special;
    const ShortestDigits d = shortestDigits(std::abs(value));
    std::string out = value < 0 ? "-" : "";
    // The range JavaScript writes without an exponent: 1e20 has n = 21 and stays plain, 1e21 has n
    // = 22 and does not. At the small end 0.000001 has n = -5 and stays plain, while 1e-7 has n =
    // -6.
    if (-6 < d.n && d.n <= 21) {
        appendPlain(out, d);
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    // With one digit before the point the exponent is n - 1: 1.5e-7 has the digits \"15\" and n =
    // -6. The sign is written here because the number after it is made absolute.
    out += d.n - 1 >= 0 ? "e+" : "e-";
    out += std::to_string(std::abs(d.n - 1));
    return out;
}

std::string plainNumberText(double value) {
    if (const char* special = specialNumberText(value)) return special;
    std::string out = value < 0 ? "-" : "";
    appendPlain(out, shortestDigits(std::abs(value)));
    return out;
}

std::string plainFixedText(double value, int digits) {
    // Must come first, since the text of a non-finite value has no decimal point to search for
    // below.
    if (!std::isfinite(value)) return jsNumberText(value);
    // Print the exact binary value with plenty of extra digits, then round half away from zero
    // on the decimal text (printf alone would round exact ties to even).
    const int extra = digits + 40;
    // The first snprintf only measures, because a large double can have over 300 digits before the
    // point. The second fills the string, the extra 1 being the terminator's place.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", extra, std::abs(value))),
                     '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", extra, std::abs(value));
    const std::size_t dot = text.find('.');
    std::string kept = text.substr(0, dot);
    kept.append(text, dot + 1, static_cast<std::size_t>(digits));
    // The first dropped digit decides. 0.125 to 2 digits keeps \"012\", sees a 5 and becomes 0.13;
    // 1.005 is stored slightly below its written value, sees a 4 and stays 1.00.
    if (text[dot + 1 + static_cast<std::size_t>(digits)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        // Carries through trailing nines: 9.96 to 1 digit keeps \"99\", both turn to 0, and a
        // leading 1 makes \"100\", which is written as 10.0.
        for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    std::string out = value < 0 ? "-" : "";
    // Measured after the rounding, because a carry may have made the whole part one digit longer.
    const std::size_t whole = kept.size() - static_cast<std::size_t>(digits);
    out.append(kept, 0, whole);
    if (digits > 0) {
        out += '.';
        out.append(kept, whole);
    }
    return out;
}

std::string jsToFixed(double value, int digits) {
    if (!std::isfinite(value) || std::abs(value) >= 1e21) return jsNumberText(value);
    return plainFixedText(value, digits);
}

namespace {

void writeString(std::string& out, const std::string& s) {
    out += '"';
    // Read as unsigned so that the bytes of UTF-8 text, 0x80 and up, do not turn negative and pass
    // for control characters; they are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Json& v, int indent, int depth) {
    // Writes nothing when indent is 0, so the same code serves the compact and the indented form.
    auto newline = [&](int level) {
        if (indent <= 0) return;
        out += '\n';
        out.append(static_cast<size_t>(indent * level), ' ');
    };
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        break;
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: {
        // Integers also go through double, as JavaScript has only that number type; beyond 2^53
        // they round, so 9007199254740993 is written as 9007199254740992.
        double d = v.get<double>();
        out += std::isfinite(d) ? jsNumberText(d) : "null";
        break;
    }
    case Json::value_t::string:
        writeString(out, v.get_ref<const std::string&>());
        break;
    case Json::value_t::binary:
        out += "null";
        break;
    case Json::value_t::array: {
        // Closed at once, or the indented form would put a line break between the brackets.
        if (v.empty()) {
            out += "[]";
            break;
        }
        out += '[';
        bool first = true;
        for (const auto& item : v) {
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            writeValue(out, item, indent, depth + 1);
        }
        // The closing bracket goes one level back, in line with the line that opened the list.
        newline(depth);
        out += ']';
        break;
    }
    case Json::value_t::object: {
        if (v.empty()) {
            out += "{}";
            break;
        }
        out += '{';
        bool first = true;
        // The ordered record type yields keys in insertion order, so the same content inserted in
        // another order gives a different text.
        for (const auto& [key, item] : v.items()) {
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            writeString(out, key);
            out += indent > 0 ? ": " : ":";
            writeValue(out, item, indent, depth + 1);
        }
        newline(depth);
        out += '}';
        break;
    }
    }
}

} // namespace

std::string toJsonText(const Json& value, int indent) {
    std::string out;
    writeValue(out, value, indent, 0);
    return out;
}

} // namespace tc
