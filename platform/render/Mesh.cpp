/*
 * Merges meshes and recomputes the bounding box from the positions, which collapses to zero for an
 * empty mesh.
 */
#include "platform/render/Mesh.h"

namespace wumple::platform {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = {};
        return;
    }
    boundsMin = boundsMax = positions[0];
    for (const Vec3& p : positions) {
        boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z)};
        boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z)};
    }
}

void Mesh::Append(const Mesh& other, const Mat4& m) {
    // Taken before any position is added, because the other mesh's indices count from its own
    // first vertex: with 24 vertices already here, its index 2 becomes 26.
    uint32_t base = static_cast<uint32_t>(positions.size());
    for (const Vec3& p : other.positions) positions.push_back(m.MultiplyPoint(p));
    for (const Vec3& n : other.normals) normals.push_back(m.MultiplyVector(n).Normalized());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
    RecalculateBounds();
    ++version;
}

}  // namespace wumple::platform
