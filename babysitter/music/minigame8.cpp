/*
 * Adds up the time since the first record was dropped and ends the minigame when that time is long
 * enough and the lamp is on. PlayRecord sets PlayingRecordNo, and while it is above zero Update
 * moves the baby's mood and the bar along. The time running out and the lamp being switched on
 * both call CompletedAction, and whichever comes second gets through. The shared count from
 * CompletedActionNo marks the time as reached, 0 before and 1 after. Both exits pass through
 * SwitchOffEffects, which silences the record and brings the music back.
 */
#include "babysitter/music/minigame8.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/item_action.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/progress_bar.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace BabySitter {

namespace {

constexpr float kMusicFade = 0.3f;
constexpr float kSleepySeconds = 3.0f;
constexpr float kSleepierSeconds = 8.0f;
constexpr const char* kMusicSlot = "gameplayMusic";
constexpr const char* kLamp = "LampHandle";

}  // namespace

void Minigame8::Start() {
    if (topMenu) {
        topMenu->ShowTopMenu();
    }
    MinigameController::Start();
}

// Records are numbered from 1, so number 1 is entry 0. Zero, meaning no record yet, and numbers
// past the list give null, which callers must check.
engine::AudioSource* Minigame8::Record(int number) const {
    if (number < 1 || number > static_cast<int>(RecordsSounds.size())) {
        return nullptr;
    }
    return RecordsSounds[static_cast<std::size_t>(number - 1)].Get();
}

void Minigame8::PlayRecord(const std::string& name) {
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->StopTutorial();
    }
    // An inactive psGramophone1 means the effects have not started. A second record finds it
    // active and leaves the horn and notes running undisturbed.
    if (psGramophone1 && !psGramophone1->activeSelf()) {
        if (animGramophone) {
            animGramophone->Play("playMusic", -1, 0.0f);
        }
        psGramophone1->SetActive(true);
        if (psGramophone2) {
            psGramophone2->SetActive(true);
        }
    }
    int number = 0;
    for (int k = 1; k <= 5; ++k) {
        // "M07_03" gives 3. A name that matches none of the five leaves 0, and the record already
        // playing goes on.
        if (name == "M07_0" + std::to_string(k)) {
            number = k;
        }
    }
    if (number == 0) {
        return;
    }
    // Without a sound manager nothing sounds, but the time still counts from this record on.
    SoundManager* sounds = SoundManager::Instance(engine());
    if (sounds == nullptr) {
        PlayingRecordNo = number;
        return;
    }
    if (SoundManager::musicOn(engine()) == 1) {
        sounds->ChangeSoundVolume(kMusicSlot, kMusicFade, 0.0f);
    }
    // Has to run before PlayingRecordNo changes, because it stops the record held there; otherwise
    // the old record would sound under the new one.
    StopRecord();
    engine::AudioSource* record = Record(number);
    if (record != nullptr && !record->isPlaying() && SoundManager::soundOn(engine()) == 1) {
        record->Play();
    }
    // Set even when sound is off or the source is missing, so a muted game can still be finished.
    PlayingRecordNo = number;
}

void Minigame8::StopRecord() {
    if (SoundManager::Instance(engine()) == nullptr) {
        return;
    }
    if (engine::AudioSource* record = Record(PlayingRecordNo)) {
        record->Stop();
    }
}

void Minigame8::Update() {
    if (PlayingRecordNo > 0) {
        FollowPlayingTime();
    }
}

void Minigame8::FollowPlayingTime() {
    recordPlayingTime += engine().time().deltaTime;
    if (babyC) {
        // The mood moves at most one stage a frame and never back, so each call to the baby is
        // made once. Changing records does not reset the time.
        if (phase == 0) {
            babyC->BabySmile();
            phase = 1;
        } else if (phase == 1 && recordPlayingTime > kSleepySeconds) {
            babyC->BabySleepy();
            phase = 2;
        } else if (phase == 2 && recordPlayingTime > kSleepierSeconds) {
            babyC->BabySleepy2();
            phase = 3;
        }
    }
    if (progressBar) {
        progressBar->SetProgress(recordPlayingTime / kSleepSeconds, false);
    }
    // A reference into the shared count, so assigning to it below changes what CompletedAction
    // reads.
    int& done = CompletedActionNo(engine());
    // A count other than 0 means the end was already reached, which keeps this part from running
    // again on later frames.
    if (recordPlayingTime < kSleepSeconds || done != 0) {
        return;
    }
    if (psSleeping && !psSleeping->activeSelf()) {
        if (babyC) {
            babyC->BabySleeping();
        }
        psSleeping->SetActive(true);
    }
    // Must be set before the call, which turns back unless it finds 1. With the lamp still off the
    // 1 stays, and NextPhase completes the minigame later.
    done = 1;
    CompletedAction();
}

void Minigame8::CompletedAction() {
    int& done = CompletedActionNo(engine());
    if (done != 1 || !bLamp) {
        return;
    }
    if (engine::GameObject* lamp = engine().Find(kLamp)) {
        if (auto* item = lamp->GetComponent<ItemAction>()) {
            item->bEnabled = false;
        }
    }
    // The frame counts its single step from zero and runs the completion.
    done = 0;
    MinigameController::CompletedAction();
}

void Minigame8::NextPhase(const std::string& text) {
    if (text == kLamp) {
        bLamp = true;
        CompletedAction();
    }
}

// Switching the lamp off before the time is up takes its half of the condition back.
void Minigame8::UndoPhase(const std::string& text) {
    if (text == kLamp) {
        bLamp = false;
    }
}

void Minigame8::PlayInstrument(std::size_t index) {
    if (index >= InstrumentsSounds.size() || !InstrumentsSounds[index]) {
        return;
    }
    // The sound setting is consulted only when a sound manager exists; without one the instrument
    // plays.
    if (SoundManager::Instance(engine()) != nullptr && SoundManager::soundOn(engine()) != 1) {
        return;
    }
    // Stopping first makes quick presses restart the sound from its beginning.
    InstrumentsSounds[index]->Stop();
    InstrumentsSounds[index]->Play();
}

void Minigame8::ButtonRattleClicked() {
    PlayInstrument(0);
    // With the time already up, the next frame finds 0 and sets the mark again. After completion
    // the count is left alone.
    if (!completed()) {
        CompletedActionNo(engine()) = 0;
    }
}

void Minigame8::ButtonChymesClicked() {
    PlayInstrument(1);
}

void Minigame8::ButtonTriangleClicked() {
    PlayInstrument(2);
}

void Minigame8::SwitchOffEffects() {
    for (engine::Ref<engine::GameObject>* effect : {&psGramophone1, &psGramophone2, &psSleeping}) {
        if (*effect) {
            (*effect)->SetActive(false);
        }
    }
    // Needs the old PlayingRecordNo, so the reset to 0 comes after it; that reset also stops
    // Update from counting.
    StopRecord();
    PlayingRecordNo = 0;
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->ChangeSoundVolume(kMusicSlot, kMusicFade, sounds->OriginalMusicVolume);
    }
}

void Minigame8::ButtonHomeClicked() {
    SwitchOffEffects();
    MinigameController::ButtonHomeClicked();
}

void Minigame8::ButtonNextClicked() {
    SwitchOffEffects();
    MinigameController::ButtonNextClicked();
}

const engine::MessageTable& Minigame8::Messages() const {
    static const engine::MessageTable table = [this] {
        engine::MessageTable t;
        // The qualified call takes the base table; an unqualified one would come back into this
        // override while the static table is still being built.
        t.Include(MinigameController::Messages());
        t.On("PlayRecord", &Minigame8::PlayRecord);
        t.On("StopRecord", &Minigame8::StopRecord);
        t.On("NextPhase", &Minigame8::NextPhase);
        t.On("UndoPhase", &Minigame8::UndoPhase);
        t.On("CompletedAction", &Minigame8::CompletedAction);
        t.On("ButtonRattleClicked", &Minigame8::ButtonRattleClicked);
        t.On("ButtonChymesClicked", &Minigame8::ButtonChymesClicked);
        t.On("ButtonTriangleClicked", &Minigame8::ButtonTriangleClicked);
        t.On("ButtonHomeClicked", &Minigame8::ButtonHomeClicked);
        t.On("ButtonNextClicked", &Minigame8::ButtonNextClicked);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
