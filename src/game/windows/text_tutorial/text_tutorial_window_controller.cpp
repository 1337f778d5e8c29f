/*
 * Fills a window with a written explanation from its context. The window title is set first, then
 * each block adds an optional title and a body, in list order, as copies of two template texts
 * under one parent object. Every text goes through Term for translation.
 */
#include "game/windows/text_tutorial/text_tutorial_window_controller.h"

#include "engine/core/fields.h"
#include "engine/locale/term.h"
#include "engine/ui/text/text.h"

namespace game {

REGISTER_TYPE(TextTutorialWindowContent);
REGISTER_TYPE(TextTutorialWindowController);

void TextTutorialWindowContentData::Describe(Fields& f) {
    f("UseTitle", UseTitle)("Title", Title)("Body", Body);
}

void TextTutorialWindowContent::Describe(Fields& f) {
    f("WindowTitle", WindowTitle)("ListOfContentDataObjects", ListOfContentDataObjects);
}

void TextTutorialWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("ContentTitleObjectTemplate", _contentTitleObjectTemplate);
    f.Required("ContentBodyObjectTemplate", _contentBodyObjectTemplate);
    f.Required("WindowTitleText", _windowTitleText).Required("WindowContentSpawnObject", _windowContentSpawnObject);
}

void TextTutorialWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* tutorial = context.Find<TextTutorialWindowContext>();
    // Without a tutorial context the window opens with its texts as they are.
    if (!tutorial) return;
    _windowTitleText->SetText(Term(tutorial->TutorialWindowContent->WindowTitle).Translate());
    for (const TextTutorialWindowContentData& block : tutorial->TutorialWindowContent->ListOfContentDataObjects) {
        // UseTitle drops just the heading; the body is added either way.
        if (block.UseTitle) AddEntry(_contentTitleObjectTemplate, block.Title);
        AddEntry(_contentBodyObjectTemplate, block.Body);
    }
}

// The template itself is not changed, so it can be copied again for the next block.
void TextTutorialWindowController::AddEntry(const Ref<Text>& original, const std::string& text) {
    Instantiate(original, _windowContentSpawnObject)->SetText(Term(text).Translate());
}

}  // namespace game
