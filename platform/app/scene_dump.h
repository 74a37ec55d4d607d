// Scene dump: the live object tree as JSON, for `--dump-scene`, bots and debugging.
//
// {"scene": "Room", "objects": [{"name", "path", "active", "activeInHierarchy", "position": [x, y],
//   "tapPoint": [x, y], "components": ["SpriteRenderer", ...], "children": [...]}]} with every
// root object of the active and the persistent scene, inactive ones included. "position" is in
// world units; "tapPoint" is where a script's `tap X Y` reaches the object, in design pixels from
// the top left as a screenshot reads. Reads the engine only.
#pragma once

#include <string>

namespace engine {

class Engine;

// The object tree of `engine` as indented JSON text.
std::string DumpSceneJson(Engine& engine);

}  // namespace engine
