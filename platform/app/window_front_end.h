// WindowFrontEnd: the SDL2 window a child plays in.
//
// A resizable, high-DPI aware window letterboxes the design resolution and follows the screen's
// orientation; --fullscreen or F11 fills the display. Rendering uses a hardware renderer with
// vsync, falling back to SDL's software renderer. Touch and mouse both become pointers (mouse
// events that SDL makes up from touches are ignored); Escape and the Android back key are the
// back key. Losing focus or being minimised pauses the app (nothing is stepped, the loop sleeps
// in SDL_WaitEventTimeout) and coming back resumes it; closing the window ends the run. A reset
// render device gets its textures made again from their pictures. Needs
// SDL's video subsystem initialised; keep it shorter-lived than the engine.
#pragma once

#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/render/screen.h"
#include "platform/ui/event_system.h"

namespace engine {

class AppLifecycle;
class DrawListRenderer;
class Engine;
class RunDriver;

class WindowFrontEnd {
  public:
    WindowFrontEnd(Engine& engine, AppLifecycle& lifecycle);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Opens the window and its renderer; false (with a log line) when neither renderer works.
    bool Open(const std::string& title, bool fullscreen);
    // Runs frames until the driver says the run is over or the window is closed. `started` is
    // when the process began, for the start-up time logged at the first presented frame.
    void Run(RunDriver& driver, std::chrono::steady_clock::time_point started);

  private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void PushPointer(PointerPhase phase, int pointerId, Vec2 windowPoints);
    int TouchPointerId(SDL_FingerID finger, bool release);
    void UpdateWindowSize();
    void FollowOrientation();
    void ToggleFullscreen();
    // Draws and presents the frame; false when it was unchanged and nothing was presented.
    bool Present();
    // Counts a present made with vsync; once a second's worth of them came in far less than a
    // second, vsync is taken as not waiting and the loop keeps its own pace.
    void CheckVsyncWaits(std::chrono::steady_clock::time_point now);

    Engine& engine_;
    AppLifecycle& lifecycle_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
    bool vsync_ = false;
    int vsyncPresents_ = 0;
    std::chrono::steady_clock::time_point vsyncSince_;
    bool closed_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    ScreenOrientation shownOrientation_ = ScreenOrientation::Landscape;
    std::map<SDL_FingerID, int> touchIds_;
};

}  // namespace engine
