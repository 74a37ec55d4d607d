// The sound managers of the user-interface template, shared by the house/hub and garden copies.
//
// A manager's audio-source slots are children of its object (one AudioSource each). The newest
// manager of a game is its `Instance` (recorded in the game session, so leaving the game destroys
// it); an older one is replaced, not destroyed. Before its first update the manager survives
// scene loads and keeps the screen awake. A manager waking for one game destroys the managers
// other games left behind, so exactly one game's music and switches are live. The switches
// `soundOn` / `musicOn` are the game's SoundSwitches. A slot without a clip, or no manager at all,
// plays nothing.
#pragma once

#include <string>

#include "kit/game_session.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class AudioSource;
}

class SoundManagerCore : public engine::Component {
  public:
    // Sets the mute flag of the audio source on every child of this object.
    void MuteAllSounds();
    void UnmuteAllSounds();
    // Moves the source's volume towards 0 by `step` every frame; at 0 stops it and restores the
    // volume it had. A source destroyed meanwhile ends the routine.
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float step);

    SoundSwitches& switches() { return SoundSwitchesOf(engine(), game_); }

  protected:
    explicit SoundManagerCore(GameKind game) : game_(game) {}
    void Awake() override;
    // Marks the object to survive scene loads and keeps the screen awake (the start both copies
    // share).
    void SurviveAndKeepAwake();

    static bool HasClip(const engine::Ref<engine::AudioSource>& source);
    static bool IsPlaying(const engine::Ref<engine::AudioSource>& source);
    // Plays `source` from the start; no clip: nothing.
    static void Restart(const engine::Ref<engine::AudioSource>& source);
    void SetMuteOfChildren(bool mute);

    GameKind game_;
};
