#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/hud/windows/window_controller_extended.h"

namespace engine {
class Text;
}

namespace game {

// One block of an explanation.
struct TextTutorialWindowContentData {
    bool UseTitle = true;
    std::string Title = "Default title";
    std::string Body = "Default content";

    void Describe(Fields& f);
};

// A written explanation. Any of its texts may be the name of a term.
class TextTutorialWindowContent : public Described {
public:
    std::string WindowTitle = "Default title";
    std::vector<TextTutorialWindowContentData> ListOfContentDataObjects;

    void Describe(Fields& f) override;
};

struct TextTutorialWindowContext {
    std::shared_ptr<TextTutorialWindowContent> TutorialWindowContent;
};

// Lists the blocks of a written explanation.
class TextTutorialWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void AddEntry(const Ref<Text>& original, const std::string& text);

    Ref<Text> _contentTitleObjectTemplate;
    Ref<Text> _contentBodyObjectTemplate;
    Ref<Text> _windowTitleText;
    Ref<SceneObject> _windowContentSpawnObject;
};

}  // namespace game
