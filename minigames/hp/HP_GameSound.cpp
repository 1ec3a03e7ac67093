/*
 * Plays the game's clips as one-shots, each method tied to one source and one clip or list of
 * clips. The pig's pop-up, its eating and the coin flights call in here. A missing source or clip
 * just leaves that sound out.
 */
#include "minigames/hp/HP_GameSound.h"

#include "pet/TouchHelpers.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Services.h"

namespace wumple {

namespace {

void Once(platform::AudioSource* source, const platform::AudioClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

void HP_GameSound::PlayerEat() { Once(audio_sourse_player, player_Eat); }

void HP_GameSound::PlayerHru() {
    // A negative index means there is no grunt to pick; it is tested before the cast, which would
    // turn -1 into a huge index.
    const int i = touch::PickIndex(services().random, player_Hru.size());
    if (i >= 0) Once(audio_sourse_player, player_Hru[static_cast<std::size_t>(i)]);
}

void HP_GameSound::CoinDzin() { Once(audio_sourse_player, coin_Dzin); }

void HP_GameSound::BombPick() { Once(audio_source_bomb, bomb_pick); }

void HP_GameSound::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audio_sourse_player", audio_sourse_player);
    r.Field("audio_source_bomb", audio_source_bomb);
    r.Op("PlayerEat", this, &HP_GameSound::PlayerEat);
    r.Op("PlayerHru", this, &HP_GameSound::PlayerHru);
    r.Op("CoinDzin", this, &HP_GameSound::CoinDzin);
    r.Op("BombPick", this, &HP_GameSound::BombPick);
}

}  // namespace wumple
