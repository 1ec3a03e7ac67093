#include "content/models/KakaModel.h"

namespace wumple::content {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;

GameObject* KakaModel::Build(ModelBuilder& b, GameObject* parent, std::string name) const {
    MeshFactory& m = b.meshes();
    const float s = size;
    // A strong rim and a touch of warm glow keep the brown from reading as a dark hole on the floor.
    auto body = ModelBuilder::MakeMaterial("Kaka", color, platform::Shading::Lit, 0.55f);
    body->emissionColor = Lerp(color, Color::Black(), 0.7f);
    auto shine = ModelBuilder::MakeMaterial("KakaShine", Color(1, 1, 1, 0.55f), platform::Shading::Unlit, 0);

    GameObject* root = b.AddGroup(parent, std::move(name));
    // Each ring a little smaller, higher and set off-centre, so the pile winds like a swirl.
    struct Ring {
        float major, minor, y, dx, dz, tilt;
    };
    const Ring rings[] = {{0.5f, 0.18f, 0.16f, 0, 0, 0},
                          {0.36f, 0.16f, 0.36f, 0.03f, -0.02f, 6},
                          {0.22f, 0.13f, 0.53f, -0.03f, 0.02f, -8}};
    for (int k = 0; k < 3; ++k) {
        const Ring& r = rings[k];
        b.AddPart(root, "Ring" + std::to_string(k), m.Torus(r.major * s * 0.82f, r.minor * s, 28, 12), body,
                  {r.dx * s, r.y * s, r.dz * s}, Quat::Euler(r.tilt, 0, r.tilt * 0.5f));
    }
    // Fill the middle of the rings so no floor shows through from above.
    b.AddPart(root, "Core", m.Ellipsoid({s * 0.3f, s * 0.3f, s * 0.3f}, 16, 10), body, {0, s * 0.3f, 0});
    b.AddPart(root, "Tip", m.Cone(s * 0.13f, s * 0.22f, 16), body, {-0.01f * s, s * 0.66f, 0}, Quat::Euler(0, 0, 18));
    b.AddPart(root, "Shine", m.Ellipsoid({s * 0.07f, s * 0.04f, s * 0.03f}, 12, 8), shine,
              {-s * 0.2f, s * 0.42f, s * 0.22f}, Quat::Euler(0, 0, 30));
    return root;
}

}  // namespace wumple::content
