// AppLifecycle: what the front ends do when the application is paused, resumed or closed.
//
// Pausing (the window loses focus or is minimised; on Android the activity pauses) ends every
// pointer gesture, tells the engine, pauses the sound and saves Preferences, so a child who swipes
// the app away loses nothing. Resuming undoes the pause. Quitting tells the engine once and saves
// everything. Repeated calls in the same state do nothing. Holds a reference to its engine: keep it
// shorter-lived.
#pragma once

namespace engine {

class Engine;

class AppLifecycle {
  public:
    explicit AppLifecycle(Engine& engine) : engine_(engine) {}

    // Focus lost / minimised. Returns false if Preferences could not be saved (logged).
    bool Pause();
    // Focus back / restored.
    void Resume();
    // The window closes or the run ends: NotifyQuit then Save, once. Returns false if saving
    // failed.
    bool Quit();

    bool paused() const { return paused_; }
    bool quit() const { return quit_; }

  private:
    bool SavePreferences();

    Engine& engine_;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace engine
