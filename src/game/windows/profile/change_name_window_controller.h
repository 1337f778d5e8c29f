#pragma once

#include <optional>
#include <vector>

#include "framework/view/windows/window_controller.h"
#include "game/model/app/avatar_type.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

namespace game {

// Asks for a name, and closes with it as a std::string, which is empty if the player cancels. It offers the avatars
// too, unless it is opened with a shared_ptr<Sprite> to show in their place.
class ChangeNameWindowController : public BaseWindowController {
public:
    static constexpr int ShortestName = 3;

    void Describe(Fields& f) override;
    void Check() const override;
    void HandleBackKeyPress() override;
    // The name was well formed, but someone else has it.
    void OnChangeNameFailed() { ShowError(_errorNameTaken); }

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnShow() override;
    void OnHide() override;

    void Submit();
    void Cancel();
    void RestoreAvatar() const;
    // And hides any other.
    void ShowError(const Ref<SceneObject>& message) const;

    Ref<Button> _buttonSubmit;
    Ref<Button> _buttonClose;
    Ref<InputField> _nameInput;
    Ref<SceneObject> _errorNameTooShort;
    Ref<SceneObject> _errorNameTaken;
    Ref<Image> _avatarImage;
    std::vector<Ref<SceneObject>> _avatarSelectButtons;
    // A choice is saved at once, so cancelling has to put this one back.
    std::optional<AvatarType> _previousAvatar;
};

}  // namespace game
