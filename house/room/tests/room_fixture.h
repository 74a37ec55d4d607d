// RoomFixture: a headless world with the house room content, a finished tutorial and a clean
// process state, ready to load one room and play it through pointer events.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "house/game_data.h"
#include "house/house_content.h"
#include "house/room/cleaning_tool.h"
#include "house/room/item.h"
#include "house/room/room_links.h"
#include "house/room/room_scene.h"
#include "house/room/scenes/room_layouts.h"
#include "house/tutorial/tutorial.h"
#include "platform/render/screen.h"
#include "platform/testing/recording_mixer.h"
#include "platform/testing/world.h"
#include "platform/ui/event_system.h"

class RoomFixture : public ::testing::Test {
  protected:
    static void RegisterRoom(engine::Engine& engine) {
        engine.scenes().Register(kHouseRoomScene, BuildRoomScene);
        RegisterHouseRoomContent(engine);
    }

    RoomFixture() : world({.registerContent = RegisterRoom}) {
        world.preferences().SetInt("TUTORIAL", 1);
        world.adverts().SetInterstitialLoaded(true);
    }

    // Loads room `room` and waits until its start pause is over.
    void Open(int room) {
        RoomScene::selectedRoom(world.engine()) = room;
        GameData::CurrentLevel(world.engine()) = room;
        ASSERT_TRUE(world.LoadScene("Room"));
        world.Step(2.1f);
    }

    RoomScene& Room() { return *RoomScene::Current(world.engine()); }
    engine::Vec2 Design(engine::Vec2 worldPoint) {
        return engine::Vec2{worldPoint.x * 108.0f + 960.0f, worldPoint.y * 108.0f + 540.0f};
    }
    engine::Vec2 Design(const engine::GameObject& object) {
        return Design(object.transform().position());
    }
    // The first unfinished item called `name` (in the room's list), or null.
    Item* ItemNamed(const std::string& name) {
        for (auto& item : Room().items) {
            if (item && item->gameObject().name() == name && !item->bTaskCompleted) {
                return item.Get();
            }
        }
        return nullptr;
    }
    engine::GameObject* Anchor(const std::string& name) {
        return world.Find("ImageBG/Room" + std::to_string(RoomScene::selectedRoom(world.engine())) +
                          "/" + name);
    }
    void DragTo(engine::GameObject& object, engine::Vec2 worldPoint) {
        world.DragAt(Design(object), Design(worldPoint), 0.4f);
        world.Step(0.6f);
    }
    void Tap(engine::GameObject& object) {
        world.TapAt(Design(object));
        world.Step(0.7f);
    }
    // Raw pointer events at world points, for gestures that must be looked at half way.
    void Pointer(engine::PointerPhase phase, engine::Vec2 worldPoint) {
        engine::Engine& e = world.engine();
        const engine::Vec2 window =
            e.GetSystem<engine::Screen>().DesignToWindow(Design(worldPoint));
        e.GetSystem<engine::EventSystem>().PushPointer(phase, 0, window);
        world.StepFrames(1);
    }
    // Presses at `from`, glides to `to` in frames of 1/60 s, and keeps the finger down.
    void PressAndGlide(engine::Vec2 from, engine::Vec2 to, int frames = 12) {
        Pointer(engine::PointerPhase::Down, from);
        for (int i = 1; i <= frames; ++i) {
            Pointer(engine::PointerPhase::Move,
                    from + (to - from) * (static_cast<float>(i) / frames));
        }
    }
    // Rubs small circles around `at` for `seconds` with the finger down.
    void Rub(engine::Vec2 at, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            const float a = static_cast<float>(i) * 0.9f;
            Pointer(engine::PointerPhase::Move,
                    at + engine::Vec2{0.12f * std::cos(a), 0.12f * std::sin(a)});
        }
    }
    // Picks the tool of `slot` up, rubs `dirt` with it and lets go.
    void Clean(int slot, engine::GameObject& dirt, float seconds = 1.4f) {
        engine::GameObject* tool = world.Find("Tool0" + std::to_string(slot) + "Mask");
        ASSERT_NE(tool, nullptr);
        const engine::Vec2 at = dirt.transform().position();
        PressAndGlide(tool->transform().position(), at);
        Rub(at, seconds);
        Pointer(engine::PointerPhase::Up, at);
        world.Step(2.0f);
    }
    // Does the task of `item` the way a child would: tap, rub, carry or throw away.
    void Act(Item& item) {
        engine::GameObject& object = item.gameObject();
        switch (item.itemActionType) {
            case ItemActionType::clean: {
                const std::string layer = world.engine().layers().LayerToName(object.layer());
                Clean(layer.size() > 4 ? layer[4] - '0' : 1, object);
                break;
            }
            case ItemActionType::dispose: {
                engine::GameObject* bin =
                    world.Find("Trash" + std::to_string(RoomScene::selectedRoom(world.engine())));
                ASSERT_NE(bin, nullptr);
                DragTo(object, bin->transform().position());
                break;
            }
            case ItemActionType::move:
            case ItemActionType::moveAndChangeSprite: {
                std::vector<engine::GameObject*> ends{item.EndPosition.Get()};
                for (auto& alternative : item.alternativeEndPositions) {
                    ends.push_back(alternative.Get());
                }
                for (engine::GameObject* end : ends) {
                    if (end != nullptr && end->transform().childCount() == 0) {
                        DragTo(object, end->transform().position());
                        break;
                    }
                }
                break;
            }
            default:
                Tap(object);
                break;
        }
    }
    bool ReadyNow(const Item& item) {
        if (item.DepnedentItemsList.empty()) {
            return true;
        }
        if (item.itemActionType == ItemActionType::eraseSprite) {
            for (const std::string& name : SplitList(item.DepnedentItemsList)) {
                if (!item.HasChildNamed(name)) {
                    return false;
                }
            }
            return true;
        }
        return item.HolderIsFull();
    }
    // Plays the room to its end through pointer events, always taking the first task that can
    // be done now.
    void CompleteRoom() {
        for (int guard = 0; guard < 300 && GameData::CompletedTasks(world.engine()) <
                                               GameData::TotalTasks(world.engine());
             ++guard) {
            Item* next = nullptr;
            for (auto& item : Room().items) {
                if (item && !item->bTaskCompleted && item->enabled() && ReadyNow(*item)) {
                    next = item.Get();
                    break;
                }
            }
            if (next == nullptr) {
                world.Step(0.5f);
                continue;
            }
            Act(*next);
        }
        world.Step(5.0f);
    }
    int Count(const std::vector<std::string>& list, const std::string& value) {
        return static_cast<int>(std::count(list.begin(), list.end(), value));
    }

    engine::testing::World world;
    // What the child really heard: the clips the audio system started ("sfx/error", ...).
    engine::testing::RecordingMixer& mixer =
        engine::testing::RecordingMixer::Install(world.engine());
};
