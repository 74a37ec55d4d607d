// Scene pieces of the user-interface template that every game scene needs, as builder functions.
//
// A scene builder calls them while it builds (inside the scene's build scope):
//
//     engine::GameObject& canvas = BuildTemplateCanvas(engine);          // "Canvas" + MenuManager
//     engine::GameObject& popUp = BuildPopUp(canvas, {.name = "PopUpPause", .title = "Pause"});
//     AddPopUpButton(popUp, "ButtonResume", "▶", camera, "btnResumeClick");
//     BuildBlockAll(canvas);                                              // last: drawn on top
//     EnsureSoundManager(engine);
//     EnsureHubSingletons(engine);  // analytics, attribution, adverts, back key
//
// Pop-ups are built hidden under "Canvas/PopUps", each with a Menu, an Animator whose states
// "Open"/"Close" are entered by the triggers "tOpen"/"tClose" and end with the events MenuOpened /
// MenuClosed, and the layout "<name>/AnimationHolder/Body/{HeaderHolder/TextHeader,
// ContentHolder, ButtonsHolder}". Everything is drawn with big bright rounded panels, emoji and
// Comic Neue text. Builders never fail; a missing parent is a programmer error (RequireChild).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/message.h"
#include "platform/render/sprite.h"

// Which template copy a canvas or pop-up belongs to.
enum class TemplateCopy { HouseHub, Garden, BabySitter, Aquarium };

// What a game's copy puts on the template's objects. The hub offers HouseHubParts(); each other
// game passes its own (its MenuManager, Menu and Rate classes and its button click).
struct TemplateParts {
    TemplateCopy copy = TemplateCopy::HouseHub;
    std::function<void(engine::GameObject&)> addManager;  // on "Canvas"
    std::function<void(engine::GameObject&)> addMenu;     // on every pop-up (after its Animator)
    std::function<void(engine::GameObject&)> addRate;     // on "PopUpRate"
    std::function<void(engine::Engine&)> playClick;       // every template button
};
// MenuManager, Menu, Rate and the house SoundManager's button click.
const TemplateParts& HouseHubParts();

struct CanvasOptions {
    bool portrait = false;  // reference resolution 1080x1920 instead of 1920x1080
    int sortingOrder = 10;  // over the world
};

// Creates the root "Canvas" (Canvas, CanvasScaler, the copy's MenuManager) with an empty
// "PopUps" child stretched over it. Returns "Canvas".
engine::GameObject& BuildTemplateCanvas(engine::Engine& engine, const CanvasOptions& options = {},
                                        const TemplateParts& parts = HouseHubParts());

// Creates the blocker `name` under `canvas`: a full-screen, invisible ray target with a
// CanvasGroup that blocks input only while its switch is on ("BlockAll": while a panel animates).
// Build it after the other children so it lies on top. Returns the blocker.
engine::GameObject& BuildBlockAll(engine::GameObject& canvas, const std::string& name = "BlockAll");

// The object at `path` below `root`, hidden ones included. A missing one is a programmer error
// of the scene builder: a debug build stops with a message naming the path; a release build logs
// it and gets a new empty object of that name under `root`, so the scene still builds.
engine::GameObject& RequireChild(engine::GameObject& root, std::string_view path);

struct PopUpOptions {
    std::string name{};                             // "PopUpPause"
    std::string title{};                            // header text ("" leaves the header empty)
    std::string message{};                          // message text under the header ("" for none)
    std::string emoji{};                            // a big picture in the content ("" for none)
    engine::Color panel{1.0f, 0.82f, 0.35f, 1.0f};  // bright rounded body colour
    engine::Vec2 size{1100.0f, 760.0f};             // body size in canvas units
};

// Creates the hidden pop-up `options.name` under "<canvas>/PopUps" and moves "PopUps" over the
// canvas's other children, so build pop-ups after the scene's content (see above): trigger-driven
// for the house/hub and baby copies, "IsOpen"-driven for the garden and aquarium copies.
// Returns the pop-up.
engine::GameObject& BuildPopUp(engine::GameObject& canvas, const PopUpOptions& options,
                               const TemplateParts& parts = HouseHubParts());

// Adds a big round picture button `name` under "<popUp>/AnimationHolder/Body/ButtonsHolder"
// (buttons are laid out left to right in the order added) that sends `operation` (with `arg`)
// to `target` when tapped and plays the button click. Returns the button object.
engine::GameObject& AddPopUpButton(engine::GameObject& popUp, const std::string& name,
                                   const std::string& emoji, engine::GameObject& target,
                                   const std::string& operation, engine::MessageArg arg = {},
                                   engine::Color color = {0.36f, 0.8f, 0.37f, 1.0f},
                                   const TemplateParts& parts = HouseHubParts());

// A pop-up button with its own look: `face` (drawn at `size`, unsliced) for its shape and
// colour, `icon` for its picture. Unset ones fall back to the chunky rounded button of `color`
// and the picture of `emoji`. Laid out and wired like AddPopUpButton.
struct PopUpButtonDef {
    std::string name{};
    std::string emoji{};
    engine::SpritePtr icon{};
    engine::SpritePtr face{};
    engine::Color color{0.36f, 0.8f, 0.37f, 1.0f};
    engine::Vec2 size{230.0f, 200.0f};
    engine::GameObject* target = nullptr;
    std::string operation{};
    engine::MessageArg arg{};
};
engine::GameObject& AddPopUpButton(engine::GameObject& popUp, const PopUpButtonDef& def,
                                   const TemplateParts& parts = HouseHubParts());

// The message pop-up "PopUps/PopUpMessage" with its header and message texts and an OK button
// ("ButtonsHolder/ButtonOk") that closes it through the canvas manager.
engine::GameObject& BuildMessagePopUp(engine::GameObject& canvas,
                                      const TemplateParts& parts = HouseHubParts());

// The rate pop-up "PopUps/PopUpRate": five star buttons (RateClicked 1..5) with their star images
// "ContentHolder/StarsHolder/StarBG<i>/Star<i>" (hidden until lit) and a "no thanks" button.
engine::GameObject& BuildRatePopUp(engine::GameObject& canvas,
                                   const TemplateParts& parts = HouseHubParts());

// A sound-settings pop-up "PopUps/PopUpSettings" with the toggles "SoundOnOff" and "MusicOnOff"
// (house-and-hub SoundSettings), the grown-ups' relaxed clock "ButtonRelaxedClock" (its mark
// "RelaxedClockOn", RelaxedClockToggle) and a close button.
engine::GameObject& BuildSoundSettingsPopUp(engine::GameObject& canvas);

// The "more games" pop-up "PopUps/<name>" (a MoreGamesPopUp): an empty panel that the
// cross-promotion grid fills (drawn over it while it is the top pop-up), with a close button
// "ButtonsHolder/ButtonClose" beside its top-right corner, clear of the grid.
engine::GameObject& BuildMoreGamesPopUp(engine::GameObject& canvas,
                                        const std::string& name = "PopUpMoreGames",
                                        const TemplateParts& parts = HouseHubParts(),
                                        const std::string& closeEmoji = "\xE2\x9D\x8C");

// The house game's SoundManager object with every slot filled from the synth catalogue, unless
// the house game already has a live one. Returns the live manager's object.
engine::GameObject& EnsureSoundManager(engine::Engine& engine);

// The run-long singletons (AnalyticsManager, AttributionController, AdController with its three
// wrappers, EscapeButtonManager), each created only when the run has none yet.
void EnsureHubSingletons(engine::Engine& engine);
void EnsureEscapeButtonManager(engine::Engine& engine);
