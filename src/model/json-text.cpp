#include "json-text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tc {

std::string jsNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // Shortest round-trip digits in scientific form: d[.ddd]e±x.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific);
    std::string sci(buf, end);
    auto ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + (ePos > 2 ? sci.substr(2, ePos - 2) : "");
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    int n = exponent + 1; // value = 0.digits × 10^n

    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(-n, '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string jsToFixed(double value, int digits) {
    if (!std::isfinite(value) || std::abs(value) >= 1e21) return jsNumberText(value);
    // Print the exact binary value with plenty of extra digits, then round half away from zero
    // on the decimal text (printf alone would round exact ties to even).
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", digits + 40, std::abs(value));
    std::string text(buf);
    auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = text.substr(dot + 1);
    std::string kept = whole + frac.substr(0, digits);
    if (frac[digits] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    std::string intPart = kept.substr(0, kept.size() - digits);
    std::string out = value < 0 ? "-" : "";
    out += intPart;
    if (digits > 0) out += "." + kept.substr(kept.size() - digits);
    return out;
}

namespace {

void writeString(std::string& out, const std::string& s) {
    out += '"';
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
