/*
 * Turns a design's colours into texture keys and keeps the latest image drawn for each textured
 * material. The siding and shingle getters redraw when the key differs from the stored one; wood
 * has no key and is drawn when its slot is empty. All draws pull from one random source, so the
 * order of requests affects their detail.
 */
#include "texture-cache.h"

#include <cctype>
#include <utility>

namespace tc {

namespace {

// The stored colour text when it is a valid "#rrggbb", else nothing.
std::optional<std::string> colourText(const ShedConfig& config, std::string_view key) {
    std::string text = textOr(config, key, "");
    if (!parseHexColor(text)) return std::nullopt;
    return text;
}

} // namespace

std::string sidingTextureKey(const ShedConfig& config) {
    std::string key = colourText(config, "SIDING_COLOR").value_or("#c8a06a");
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string shingleTextureKey(const ShedConfig& config) {
    return colourText(config, "SHINGLE_COLOR").value_or("#2a2a2a");
}

Rgb textureBaseColor(MaterialKind kind, const ShedConfig& config) {
    switch (kind) {
    case MaterialKind::siding:
        // The key is either text that already parsed or the fixed default, so it is dereferenced
        // unchecked.
        return *parseHexColor(sidingTextureKey(config));
    case MaterialKind::shingles:
        return *parseHexColor(shingleTextureKey(config));
    case MaterialKind::lumber:
        return WOOD_TEXTURE_COLOR;
    case MaterialKind::plain:
    case MaterialKind::glass:
        break;
    }
    return 0xFFFFFF;
}

TextureCache::TextureCache(RandomSource random) : random_(std::move(random)) {}

const QImage& TextureCache::sidingTexture(const ShedConfig& config) {
    std::string key = sidingTextureKey(config);
    // One entry is kept, so going from colour A to B and back to A draws three times. A redraw
    // also replaces the image behind references returned earlier.
    if (!siding_ || siding_->key != key)
        siding_ = Entry{key, drawSidingTexture(*parseHexColor(key), random_)};
    return siding_->image;
}

const QImage& TextureCache::shingleTexture(const ShedConfig& config) {
    std::string key = shingleTextureKey(config);
    if (!shingles_ || shingles_->key != key)
        shingles_ = Entry{key, drawShingleTexture(*parseHexColor(key), random_)};
    return shingles_->image;
}

const QImage& TextureCache::woodTexture() {
    if (!wood_) wood_ = drawWoodTexture(random_);
    return *wood_;
}

const QImage& TextureCache::textureFor(MaterialKind kind, const ShedConfig& config) {
    // Static, so the returned reference stays valid after the call.
    static const QImage none;
    switch (kind) {
    case MaterialKind::siding:
        return sidingTexture(config);
    case MaterialKind::shingles:
        return shingleTexture(config);
    case MaterialKind::lumber:
        return woodTexture();
    case MaterialKind::plain:
    case MaterialKind::glass:
        break;
    }
    return none;
}

// Repeats the getters' reuse conditions, so a change to either must be made in both. Plain and
// glass give true because nothing is ever drawn for them.
bool TextureCache::isDrawn(MaterialKind kind, const ShedConfig& config) const {
    switch (kind) {
    case MaterialKind::siding:
        return siding_ && siding_->key == sidingTextureKey(config);
    case MaterialKind::shingles:
        return shingles_ && shingles_->key == shingleTextureKey(config);
    case MaterialKind::lumber:
        return wood_.has_value();
    case MaterialKind::plain:
    case MaterialKind::glass:
        break;
    }
    return true;
}

void TextureCache::invalidateTextures() {
    // References handed out earlier dangle from here on. `random_` is not reseeded; it runs on, so
    // the next drawings get different detail.
    siding_.reset();
    shingles_.reset();
    wood_.reset();
}

} // namespace tc
