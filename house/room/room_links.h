// Room links: the few calls through which the house room reaches the shared user-interface
// template (sound slots, the scene's menu manager, adverts, analytics) and the presentation
// modules (animator parameters and states, canvas texts, the full-screen input blocker).
//
// Every call takes the object it works on by pointer and does nothing for a null or destroyed
// object, so missing scene content never stops play.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/analytics_client.h"

// --- sound slots ---------------------------------------------------------------------------
// Plays the sound slot ("buttonClick", "toolClick", "error", "taskCompleted", "timeCountdown");
// "toolClick" is not restarted while it plays; an unknown slot is logged.
void PlaySlot(engine::Engine& engine, std::string_view slot);
// Stops a looping or playing slot (the countdown); nothing happens when it is silent.
void StopSlot(engine::Engine& engine, std::string_view slot);
// The sound manager's switch; toggled by the room's sound button.
bool SoundIsOn(engine::Engine& engine);
void SetSoundOn(engine::Engine& engine, bool on);

// --- pop-ups -------------------------------------------------------------------------------
// True while a pop-up of the room is open (the pop-up manager's open menu is not empty).
bool PopUpIsOpen(engine::Engine& engine);
// Shows `popUp` through the scene's menu manager (its open animation, the blocker while it plays,
// the pop-up sound) and makes it the open pop-up. Without a manager: a log line, nothing shown.
void ShowPopUp(engine::Engine& engine, engine::GameObject* popUp);
// Closes `popUp` through the scene's menu manager; the open pop-up is cleared when it was this one.
void ClosePopUp(engine::Engine& engine, engine::GameObject* popUp);
// Pushes a back-key action sent by name to the room controller.
void PushBackKeyAction(engine::Engine& engine, std::string_view operation);
// Shows the message pop-up with `title` and `text`.
void ShowPopUpMessage(engine::Engine& engine, std::string_view title, std::string_view text);

// --- adverts and analytics -----------------------------------------------------------------
void RequestInterstitial(engine::Engine& engine);
// Sends an analytics event through the analytics manager (dropped while it is not ready).
void SendAnalytics(engine::Engine& engine, std::string_view name,
                   std::vector<engine::AnalyticsParameter> parameters = {});
void SendScreenView(engine::Engine& engine, std::string_view screenName);
// The launch count that events carry.
int LaunchCount(engine::Engine& engine);

// Asks for the rewarded video; `done` runs once with true when it was watched to the end.
void RequestRewardedVideo(engine::Engine& engine, std::function<void(bool)> done);
// True while a rewarded video can be shown.
bool RewardedVideoReady(engine::Engine& engine);

// --- animators -----------------------------------------------------------------------------
void SetTrigger(engine::GameObject* object, std::string_view trigger);
void ResetTrigger(engine::GameObject* object, std::string_view trigger);
void SetBool(engine::GameObject* object, std::string_view name, bool value);
// Plays `state` from its start.
void PlayState(engine::GameObject* object, std::string_view state);
// True when the object carries an animator.
bool HasAnimator(engine::GameObject* object);
// Seconds of the animator's current state; `fallback` when the object has no animator.
float CurrentStateLength(engine::GameObject* object, float fallback);

// --- texts and the input blocker -----------------------------------------------------------
// Shows `text` on the object's canvas text.
void SetText(engine::GameObject* object, std::string_view text);
// The text the object shows, "" when it has none.
std::string TextOf(engine::GameObject* object);
// Makes the blocker's CanvasGroup stop every touch (opacity 1) or let touches through (opacity 0).
void SetBlocking(engine::GameObject* blocker, bool block);
bool IsBlocking(engine::GameObject* blocker);
