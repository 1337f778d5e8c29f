/*
 * Marks a singleton's object by name, once even when both GetInstance and Awake adopt it.
 */
#include "framework/core/root/singleton.h"

namespace framework {

void AdoptSingletonObject(SceneObject& object) {
    if (object.Name().find("(singleton)") == std::string::npos) object.SetName("(singleton) " + object.Name());
    if (!object.Parent()) object.KeepAcrossScenes();
}

}  // namespace framework
