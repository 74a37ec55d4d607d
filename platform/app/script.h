// Input scripts: the `--script FILE` language, one step a line, and how steps become gestures.
//
//     # comments and blank lines are ignored
//     tap 960 540                 tap at design pixels, origin top-left as in a screenshot
//     tap-object Canvas/Play      tap the centre of an object by path
//     drag 100 100 800 500 0.5    drag between design points (top-left origin) over seconds
//     drag-object Cup Sink 0.8    drag one object onto another over seconds
//     back                        the back key
//     wait 2                      wait seconds
//     screenshot shot.png         write the current frame as a PNG
//     quit                        end the run
//
// Paths with spaces go in double quotes ("Canvas/Button Play"). Parsing is pure; a bad line gives
// an error naming its line number and text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Finger;

enum class ScriptStepKind { Tap, TapObject, Drag, DragObject, Back, Wait, Screenshot, Quit };

struct ScriptStep {
    ScriptStepKind kind = ScriptStepKind::Wait;
    Vec2 from;             // Tap, Drag
    Vec2 to;               // Drag
    std::string path;      // TapObject, DragObject (from); Screenshot (file)
    std::string toPath;    // DragObject
    float seconds = 0.0f;  // Drag, DragObject, Wait
    int line = 0;          // 1-based line in the script
    bool operator==(const ScriptStep&) const = default;
};

struct ScriptParseResult {
    std::vector<ScriptStep> steps;
    std::string error;  // "line N: ..." when a line is bad; the steps are then incomplete
    bool ok() const { return error.empty(); }
};

// Longest script file read; a longer one is refused, not read.
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

// Parses a whole script text.
ScriptParseResult ParseScript(std::string_view text);
// Reads and parses `file`; a file that cannot be read, is not a regular file (a folder, a
// device) or is larger than kMaxScriptBytes gives an error naming it.
ScriptParseResult LoadScript(const std::string& file);

// What the steps that are not input do.
struct ScriptHooks {
    std::function<void(const std::string& file)> screenshot;
    std::function<void()> quit;
};

// Queues `steps` on `finger` in order.
void QueueScript(const std::vector<ScriptStep>& steps, Finger& finger, const ScriptHooks& hooks);

}  // namespace engine
