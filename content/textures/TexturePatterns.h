// Procedural wallpapers, floors and the egg shell: seamless square patterns drawn in code from
// a couple of colours, so rooms can be repainted without any image files.
#pragma once

#include <cstdint>

#include "platform/render/Texture.h"

namespace wumple::content {

class TexturePatterns {
public:
    using Color = platform::Color;
    using TexturePtr = platform::TexturePtr;

    // Every pattern but Gradient tiles seamlessly in both directions; counts are per texture.
    static TexturePtr Stripes(Color a, Color b, int stripes = 8, int size = 256, bool vertical = true);
    // Staggered polka dots; radius is a fraction of the dot spacing.
    static TexturePtr Dots(Color background, Color dot, int dotsPerRow = 6, float radius = 0.22f, int size = 256);
    static TexturePtr Checks(Color a, Color b, int cells = 8, int size = 256);
    // Horizontal planks in shades between light and dark, with grain and staggered joints.
    static TexturePtr WoodPlanks(Color light, Color dark, int planks = 6, int size = 256, uint32_t seed = 7);
    // Square tiles with grout lines; each tile is shaded a little differently.
    static TexturePtr Tiles(Color tile, Color grout, int tilesPerRow = 4, int size = 256, float groutWidth = 0.06f,
                            uint32_t seed = 3);
    // Soft vertical gradient (top to bottom) with a hint of noise; tiles horizontally only.
    static TexturePtr Gradient(Color top, Color bottom, int size = 256);

    // Speckled egg shell; crackLevel 0..maxLevel adds ever longer jagged cracks (maxLevel: the
    // egg is about to hatch). Seams at u = 0/1 match, as the egg's UVs wrap around it.
    static TexturePtr EggShell(Color shell, Color speckle, int crackLevel, int maxLevel = 3, int size = 256,
                               uint32_t seed = 11);

    // Smooth noise in [0, 1] that repeats every `period` units in x and y.
    static float PeriodicNoise(float x, float y, int period, uint32_t seed);
};

}  // namespace wumple::content
