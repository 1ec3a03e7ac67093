// Triangle mesh data shared by renderers; the desktop backend uploads it once per version.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;  // triangles
    Vec3 boundsMin{}, boundsMax{};
    uint32_t version = 1;  // bump after editing so backends re-upload

    void RecalculateBounds();
    // Appends another mesh transformed by m (normals by its rotation part).
    void Append(const Mesh& other, const Mat4& m);
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace wumple::platform
