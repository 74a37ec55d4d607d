// The engine demo scene ("Demo", started with --demo): a child drags a star onto a ring, where it
// snaps and sparkles (or flies back when dropped elsewhere), and presses a button that opens an
// animated panel with a close button. It exercises sprites, colliders, pointer drags, the canvas,
// buttons, text, tweens and particles in one screen, and is what the window tests click.
//
// Objects: "Main Camera", "Star", "Target", "Target/Sparkles", "Canvas/OpenButton",
// "Canvas/Panel" (inactive until opened), "Canvas/Panel/CloseButton", "Demo" (the controller).
// Log lines: "Demo: panel opened", "Demo: panel closed", "Demo: star placed", "Demo: star
// returned".
#pragma once

namespace engine {
class Engine;
}

inline constexpr const char* kDemoScene = "Demo";

// Builds the "Demo" scene (registering its sprites on first use) into the scene being loaded.
void BuildDemoScene(engine::Engine& engine);
