// The shareable state link: the design, the view mode and the camera carried in the query of a
// link, so that opening the link restores exactly that state. Plain text functions; the window
// builds links from its live state and applies what a link restores.
#pragma once

#include "shed-templates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

// The base address links are written with when the caller names none.
inline constexpr std::string_view DEFAULT_LINK_BASE = "tavish-corrow://open";

// Logged when a link carries a config that cannot be read; the design then stays at the defaults.
inline constexpr std::string_view LINK_CONFIG_WARNING = "Failed to restore config from URL";

// Where the camera stands and what it orbits about, in feet.
struct LinkCamera {
    std::array<double, 3> position;
    std::array<double, 3> target;
    friend bool operator==(const LinkCamera&, const LinkCamera&) = default;
};

// Form encoding of one query key or value: ASCII letters, digits and "*", "-", ".", "_" stand as
// they are, a space becomes "+", and every other byte "%" and two upper-case hexadecimal digits.
std::string formEncode(std::string_view text);

// Form decoding, as a browser reads a query: "+" is a space, "%" and two hexadecimal digits a
// byte, and any other "%" stands for itself. Bytes that do not form UTF-8 each become U+FFFD, so
// the result is always valid UTF-8.
std::string formDecode(std::string_view text);

// The link `base` + "?config=...&view=...&cam=...": the design as compact JSON text, the view
// mode's name, then the camera position and target as six numbers with two decimals each, joined
// by commas. Every value is form-encoded; nothing is shortened or compressed.
std::string buildStateLink(std::string_view base, const ShedConfig& design, std::string_view view,
                           const LinkCamera& camera);

// "x,y,z,tx,ty,tz": exactly six pieces, each a finite decimal number ("25", "-20.5", "1e3"; spaces
// around it are allowed), or nothing. Empty pieces, words, hexadecimal and infinities are not
// numbers.
std::optional<LinkCamera> parseCameraText(std::string_view text);

// What a link restores. Only what the link carries is set; the design is the defaults unless the
// link's config is read.
struct StateLinkContents {
    ShedConfig design = DEFAULTS;    // mergeConfig of the link's config record, else the defaults
    bool configFailed = false;       // a config was given but could not be read: log LINK_CONFIG_WARNING
    std::optional<std::string> view; // as given, not checked
    std::optional<std::string> templateId;
    std::optional<LinkCamera> camera; // only when `cam` holds exactly six finite numbers
};

// Reads a link, whatever its base address, or a bare query (with or without its "?"); spaces and
// line breaks around it are ignored and a "#" ends the query. The first of repeated keys counts, unknown keys are ignored. The config goes through
// the bounded record reader, so a hostile link cannot exhaust the program at start; a link longer
// than MAX_RECORD_BYTES is refused whole: the defaults, and configFailed.
StateLinkContents readStateLink(std::string_view link);

} // namespace tc
