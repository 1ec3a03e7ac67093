// The developer's wand: every need full, or 200 coins. Only in developer mode.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Wumple;
class AgePlayer;
class ScoreCoinsMain;

class MagicWand : public platform::Component {
    WUMPLE_COMPONENT(MagicWand)
public:
    static constexpr int kCoins = 200;

    ::wumple::Wumple* wumple = nullptr;
    ::wumple::AgePlayer* agePlayer = nullptr;
    ::wumple::ScoreCoinsMain* ScoreCoinsMain = nullptr;

    void MaxAll();
    void PlusCoins();

    void Reflect(platform::Reflector& r) override;

private:
    bool Allowed() const;
};

}  // namespace wumple
