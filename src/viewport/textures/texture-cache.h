// The cached textures of the layer meshes. Each is drawn on first use and reused by every rebuild
// until its design colour changes or the cache is invalidated. A redrawn image has a new
// QImage::cacheKey(), which tells the renderer to upload it again.
#pragma once

#include "layer-objects.h"
#include "procedural-textures.h"
#include "shed-templates.h"

#include <QImage>
#include <optional>
#include <string>

namespace tc {

// Key of the siding texture: the design's SIDING_COLOR in lower case, or "#c8a06a" when unset or
// malformed. Letter case alone never redraws the siding.
std::string sidingTextureKey(const ShedConfig& config);

// Key of the shingle texture: SHINGLE_COLOR exactly as stored, or "#2a2a2a" when unset or malformed.
std::string shingleTextureKey(const ShedConfig& config);

// The colour a texture is drawn over: what a surface shows before its texture exists.
Rgb textureBaseColor(MaterialKind kind, const ShedConfig& config);

class TextureCache {
  public:
    // `random` draws the detail of every texture this cache makes.
    explicit TextureCache(RandomSource random = freshRandom());

    // The siding texture for the design's siding colour; redrawn when the key differs from the
    // one it was drawn for.
    const QImage& sidingTexture(const ShedConfig& config);
    // The shingle texture for the design's shingle colour, same rule.
    const QImage& shingleTexture(const ShedConfig& config);
    // The wood-grain texture, drawn once.
    const QImage& woodTexture();

    // The texture of a textured material kind (lumber, siding, shingles), drawn on first use;
    // null for plain and glass.
    const QImage& textureFor(MaterialKind kind, const ShedConfig& config);
    // True when textureFor(kind, config) would return without drawing.
    bool isDrawn(MaterialKind kind, const ShedConfig& config) const;

    // Forgets all three textures and their keys; each is redrawn, with fresh detail, at next use.
    void invalidateTextures();

  private:
    struct Entry {
        std::string key;
        QImage image;
    };
    RandomSource random_;
    std::optional<Entry> siding_;
    std::optional<Entry> shingles_;
    std::optional<QImage> wood_;
};

} // namespace tc
