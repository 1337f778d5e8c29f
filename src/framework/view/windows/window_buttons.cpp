/*
 * Joins buttons to windows in both directions. CloseWindowButton hears its button from OnShowView
 * to OnHideView, and a click sends the close request with the chosen result. OpenWindowButton
 * listens from Awake on, opens its window through the WindowManager and gets the result back in
 * ReportClosed.
 */
#include "framework/view/windows/window_buttons.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/core/root/game.h"
#include "framework/view/windows/window_manager.h"

namespace framework {

namespace {

// Null for a result that content has no form for.
Value AsArgument(const Payload& result) {
    if (const auto* text = result.Find<std::string>()) return *text;
    if (const int* number = result.Find<int>()) return *number;
    if (const bool* answer = result.Find<bool>()) return *answer;
    return {};
}

}  // namespace

REGISTER_TYPE(CloseWindowButton);
REGISTER_TYPE(OpenWindowButton);

void CloseWindowButton::Describe(Fields& f) {
    AWindowBehaviour::Describe(f);
    f("AnswersBackKey", AnswersBackKey)("CloseImmediately", CloseImmediately)("ReturnValue", ReturnValue);
    f("ReturnString", ReturnString)("ReturnInt", ReturnInt)("ReturnBool", ReturnBool);
}

void CloseWindowButton::Check() const {
    Require(static_cast<bool>(GetComponent<Button>()), "CloseWindowButton needs a Button on its object");
}

void CloseWindowButton::OnShowView(BaseParentViewBehaviour* parent) {
    AWindowBehaviour::OnShowView(parent);
    GetComponent<Button>()->OnClick.Add(this, &CloseWindowButton::OnClick);
}

void CloseWindowButton::OnHideView(BaseParentViewBehaviour* parent) {
    AWindowBehaviour::OnHideView(parent);
    // The button may be gone by the time the view is hidden, so it is looked up again and tested.
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick.RemoveAll(this);
}

void CloseWindowButton::Press() {
    // Goes through the button instead of calling OnClick, so the button's own state decides
    // whether the press counts.
    GetComponent<Button>()->Click();
}

void CloseWindowButton::OnClick() {
    CloseWindow(CloseImmediately, Result());
}

Payload CloseWindowButton::Result() const {
    // Only the field that ReturnValue names is read: with Integer and a ReturnInt of 3, a text
    // left in ReturnString is ignored. Nothing gives an empty payload.
    switch (ReturnValue) {
        case ReturnType::String: return ReturnString;
        case ReturnType::Integer: return ReturnInt;
        case ReturnType::Bool: return ReturnBool;
        case ReturnType::Nothing: break;
    }
    return {};
}

void OpenWindowButton::Describe(Fields& f) {
    f("WindowDefinition", Definition)("OrWindowID", OrWindowID)("CloseCallbackEvents", CloseCallbackEvents);
}

void OpenWindowButton::Check() const {
    Require(static_cast<bool>(GetComponent<Button>()), "OpenWindowButton needs a Button on its object");
    Require(Definition || !OrWindowID.empty(), "Give a WindowDefinition or an OrWindowID");
    for (const MethodCall& call : CloseCallbackEvents) call.RequireMethod();
}

void OpenWindowButton::Awake() {
    GetComponent<Button>()->OnClick.Add(this, &OpenWindowButton::OnClick);
}

void OpenWindowButton::OnClick() {
    // With both given, the definition wins and the id is not looked at.
    const WindowKey key = Definition ? WindowKey(Definition) : WindowKey(OrWindowID);
    AGame::Service<WindowManager>()->OpenWindowOnRoot(key, {}, {this, &OpenWindowButton::ReportClosed});
}

void OpenWindowButton::ReportClosed(const WindowReturnData& data) {
    // Each call is copied, because the argument filled in below must not stay in the list. If the
    // window closes with 3 and later with 5, the call gets 3 and then 5; without the copy it would
    // get 3 again.
    for (MethodCall call : CloseCallbackEvents) {
        if (call.Argument.IsNull()) call.Argument = AsArgument(data.Result);
        call.Invoke();
    }
    // Listeners get the whole data, including a result of a type that the listed calls cannot be
    // given.
    OnWindowClosed.Dispatch(data);
}

}  // namespace framework
