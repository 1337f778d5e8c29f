#pragma once

#include <map>

#include "engine/prelude.h"

namespace test {

using namespace engine;

// A record of what happened, as words.
class Trace {
public:
    void Note(std::string_view word) { _text += (_text.empty() ? "" : " ") + std::string(word); }
    std::string Take() { return std::exchange(_text, {}); }

private:
    std::string _text;
};

// Notes each hook that it gets, after its object's name, and then does what the test has set for that hook.
class Scripted : public Component {
public:
    using Script = std::map<std::string, std::function<void(Scripted&)>>;

    std::shared_ptr<Trace> Notes;
    Script Steps;

private:
    void Reach(const std::string& hook) {
        Notes->Note(Name() + hook);
        if (auto step = Steps.extract(hook)) step.mapped()(*this);
    }

    void Awake() override { Reach("Awake"); }
    void OnEnable() override { Reach("OnEnable"); }
    void Start() override { Reach("Start"); }
    void Update() override { Reach("Update"); }
    void LateUpdate() override { Reach("LateUpdate"); }
    void OnDisable() override { Reach("OnDisable"); }
    void OnDestroy() override { Reach("OnDestroy"); }
    void OnParentChanged() override { Reach("OnParentChanged"); }
    void OnApplicationFocus(bool focused) override { Reach(focused ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Reach(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Reach("Quit"); }
};

// Each step of the script runs once.
inline Ref<Scripted> AddScripted(SceneObject& object, std::shared_ptr<Trace> trace, Scripted::Script steps = {}) {
    return object.AddComponent<Scripted>([&](Scripted& scripted) {
        scripted.Notes = trace;
        scripted.Steps = steps;
    });
}

}  // namespace test
