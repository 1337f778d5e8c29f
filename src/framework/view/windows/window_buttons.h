#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/method_call.h"
#include "framework/view/windows/window_behaviour.h"
#include "framework/view/windows/window_events.h"

namespace framework {

// Makes the button on its object close the window around it, with a fixed result.
class CloseWindowButton : public AWindowBehaviour {
public:
    enum class ReturnType { Nothing, String, Integer, Bool };
    BOOST_DESCRIBE_NESTED_ENUM(ReturnType, Nothing, String, Integer, Bool)

    void Describe(Fields& f) override;
    void Check() const override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    // Does what a tap does, if the button takes input just now.
    void Press();

    bool AnswersBackKey = false;
    bool CloseImmediately = false;
    ReturnType ReturnValue = ReturnType::Nothing;
    std::string ReturnString;
    int ReturnInt = 0;
    bool ReturnBool = false;

private:
    void OnClick();
    Payload Result() const;
};

// Makes the button on its object open a window, given by its definition or else by its id.
class OpenWindowButton : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::shared_ptr<WindowDefinition> Definition;
    std::string OrWindowID;
    // When the window has closed, the calls that content lists are made and the signal hands on the result. A call
    // without an argument of its own is given the result, if that is a text, a whole number or a bool.
    std::vector<MethodCall> CloseCallbackEvents;
    Signal<const WindowReturnData&> OnWindowClosed;

private:
    void Awake() override;
    void OnClick();
    void ReportClosed(const WindowReturnData& data);
};

}  // namespace framework
