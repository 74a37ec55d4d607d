// Scene dump: the live object tree as JSON, for `--dump-scene`, bots and debugging.
//
// {"scene": "Room", "objects": [{"name", "path", "active", "activeInHierarchy", "position": [x, y],
//   "components": ["SpriteRenderer", ...], "children": [...]}]} with every root object of the
// active and the persistent scene, inactive ones included. Pure: reads the engine only.
#pragma once

#include <string>

namespace engine {

class Engine;

// The object tree of `engine` as indented JSON text.
std::string DumpSceneJson(const Engine& engine);

}  // namespace engine
